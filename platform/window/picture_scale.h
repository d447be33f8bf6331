// Where the 640×480 picture goes in a window: a whole scale when it fits,
// otherwise the largest 4:3 size that does; centred, the rest black.
#pragma once

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};

inline constexpr int kMaxDefaultScale = 3;

// The largest whole scale, at most kMaxDefaultScale, whose window fits the
// desktop area; 1 when even that does not fit.
int DefaultScale(int desktop_width, int desktop_height);

// The picture's place in an output of the given size.
PictureRect FitPicture(int output_width, int output_height);
