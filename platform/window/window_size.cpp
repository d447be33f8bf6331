#include "platform/window/window_size.h"

#include <algorithm>

#include "platform/backend.h"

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
  const PictureRect largest = LargestPicture(desktop_width, desktop_height - kTitleBarAllowance, 4);
  if (largest.width <= kScreenWidth) return {kScreenWidth, kScreenHeight};
  return {largest.width, largest.height};
}
