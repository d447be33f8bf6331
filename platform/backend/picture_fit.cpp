#include <algorithm>

#include "platform/backend.h"

namespace {

// Rounded down, below zero too.
int FloorDivide(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

PictureRect LargestPicture(int width, int height, int step) {
  PictureRect rect;
  rect.width = std::min(width, height * kScreenWidth / kScreenHeight) / step * step;
  rect.height = rect.width * kScreenHeight / kScreenWidth;
  return rect;
}

PictureRect FitPicture(int output_width, int output_height, bool whole_scales_only) {
  PictureRect rect = LargestPicture(output_width, output_height, 4);
  const int whole = std::min(output_width / kScreenWidth, output_height / kScreenHeight);
  if (whole_scales_only && whole >= 1) {
    rect.width = kScreenWidth * whole;
    rect.height = kScreenHeight * whole;
  }
  rect.x = (output_width - rect.width) / 2;
  rect.y = (output_height - rect.height) / 2;
  return rect;
}

PicturePoint PicturePixelAt(const PictureRect& fit, int x, int y) {
  if (fit.width <= 0 || fit.height <= 0) return {-1, -1};
  return {FloorDivide((x - fit.x) * kScreenWidth, fit.width),
          FloorDivide((y - fit.y) * kScreenHeight, fit.height)};
}

int EnlargingScale(const PictureRect& fit) {
  return std::max((fit.width + kScreenWidth - 1) / kScreenWidth, 1);
}
