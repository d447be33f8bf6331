// The picture at any size between whole scales, sharp: as if enlarged by the
// smallest whole scale at least as large and then smoothed down (bilinear) to
// the exact size, so an output pixel blends at most the two picture pixels on
// either side of an edge, each way.
#pragma once

#include <array>
#include <cstdint>

#include "platform/backend/picture_fit.h"
#include "platform/backend/scale_picture.h"
#include "platform/framebuffer.h"

// Like ScalePicture: fills `target` with the picture in `fit` and `black`
// around it; with only some rows, only the output rows that show them (and
// the bars beside them) are drawn, and the output rows drawn are returned;
// with `columns` too, only the output pixels that blend those columns of each
// row are drawn, and the bars are left as they are.
SourceRows SmoothPicture(const Framebuffer& picture, const std::array<std::uint32_t, 16>& colours,
                         std::uint32_t black, const PictureRect& fit, const PixelTarget& target,
                         SourceRows rows = {}, const RowColumns* columns = nullptr);
