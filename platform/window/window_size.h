// How large a window opens: a whole scale of the picture that fits the
// desktop with its title bar, or on a small desktop the largest 4:3 size.
#pragma once

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

inline constexpr int kMaxDefaultScale = 3;
// The smallest window: half the picture each way, still to be read.
inline constexpr int kMinimumWindowWidth = 320;
inline constexpr int kMinimumWindowHeight = 240;
// Room left under the usable desktop area for the window's title bar.
inline constexpr int kTitleBarAllowance = 40;

// The largest whole scale whose window fits the usable desktop area with its
// title bar; 1 when even that does not fit.
int LargestFittingScale(int desktop_width, int desktop_height);

// The window a run opens with: `asked_scale` times the picture when it asks
// for one (at most what fits), else the largest whole scale that fits, at
// most kMaxDefaultScale; where not even 2 fits and any 4:3 size may be shown,
// the largest 4:3 size that fits.
WindowSize OpeningWindowSize(int desktop_width, int desktop_height, int asked_scale, bool whole_scales_only);
