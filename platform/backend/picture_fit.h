// Where the 640×480 picture goes in a window, and how large a window opens.
// The picture fills the largest 4:3 area of the output, centred, the rest
// black; with whole scales only, the largest whole multiple that fits.
#pragma once

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};

struct PicturePoint {
  int x = 0, y = 0;
  bool operator==(const PicturePoint&) const = default;
};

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

// The picture's place in an output of the given size.
PictureRect FitPicture(int output_width, int output_height, bool whole_scales_only);

// The picture pixel shown at output point (x, y) with the picture at `fit`;
// in the bars around it, beyond 0..639 and 0..479.
PicturePoint PicturePixelAt(const PictureRect& fit, int x, int y);

// The whole scale the picture is first enlarged to before it is smoothed
// down to `fit`: the smallest one at least as large.
int EnlargingScale(const PictureRect& fit);
