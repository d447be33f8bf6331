#include "platform/backend/picture_fit.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace {

// The largest 4:3 size within width × height, its width a multiple of 4.
PictureRect Largest4To3(int width, int height) {
  PictureRect rect;
  rect.width = std::min(width, height * kScreenWidth / kScreenHeight) / 4 * 4;
  rect.height = rect.width * kScreenHeight / kScreenWidth;
  return rect;
}

// Rounded down, below zero too.
int FloorDivide(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int LargestFittingScale(int desktop_width, int desktop_height) {
  const int scale =
      std::min(desktop_width / kScreenWidth, (desktop_height - kTitleBarAllowance) / kScreenHeight);
  return std::max(scale, 1);
}

WindowSize OpeningWindowSize(int desktop_width, int desktop_height, int asked_scale, bool whole_scales_only) {
  const int fitting = LargestFittingScale(desktop_width, desktop_height);
  const int scale = asked_scale > 0 ? std::min(asked_scale, fitting) : std::min(fitting, kMaxDefaultScale);
  if (asked_scale > 0 || whole_scales_only || scale >= 2)
    return {kScreenWidth * scale, kScreenHeight * scale};
  const PictureRect largest = Largest4To3(desktop_width, desktop_height - kTitleBarAllowance);
  if (largest.width <= kScreenWidth) return {kScreenWidth, kScreenHeight};
  return {largest.width, largest.height};
}

PictureRect FitPicture(int output_width, int output_height, bool whole_scales_only) {
  PictureRect rect = Largest4To3(output_width, output_height);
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
