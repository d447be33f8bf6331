#include "platform/window/picture_scale.h"

#include <algorithm>

#include "platform/framebuffer.h"

int DefaultScale(int desktop_width, int desktop_height) {
  int scale = kMaxDefaultScale;
  while (scale > 1 && (kScreenWidth * scale > desktop_width || kScreenHeight * scale > desktop_height))
    --scale;
  return scale;
}

PictureRect FitPicture(int output_width, int output_height) {
  PictureRect rect;
  const int whole = std::min(output_width / kScreenWidth, output_height / kScreenHeight);
  if (whole >= 1) {
    rect.width = kScreenWidth * whole;
    rect.height = kScreenHeight * whole;
  } else if (output_width * kScreenHeight <= output_height * kScreenWidth) {
    // Smaller than the picture itself: as wide as the output, 4:3 kept.
    rect.width = output_width;
    rect.height = output_width * kScreenHeight / kScreenWidth;
  } else {
    rect.height = output_height;
    rect.width = output_height * kScreenWidth / kScreenHeight;
  }
  rect.x = (output_width - rect.width) / 2;
  rect.y = (output_height - rect.height) / 2;
  return rect;
}
