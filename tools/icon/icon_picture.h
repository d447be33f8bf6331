// Pictures for icons: PNG files read and written as RGBA, and the square
// picture of an icon cut from a screen.
#pragma once

#include <cstdint>
#include <vector>

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, rows top down
};

// The part of the screen an icon shows.
struct IconCut {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

bool ReadPicture(const char* path, Picture& picture);
// The picture with every pixel as bright as the brightest within `across`
// pixels of it to either side and `down` pixels above and below: dotted and
// one-pixel strokes become solid ones, and widened across only, the letters
// of a line of text one bar.
Picture Widened(const Picture& picture, int across, int down);
bool WritePicture(const char* path, const Picture& picture);

// The cut, centred in a square whose margins repeat the cut's edge pixels,
// scaled to size×size. Enlarged, the screen's pixels stay sharp; reduced,
// each icon pixel shows the brightest screen pixel under it, so that
// one-pixel strokes and dots stay visible.
Picture IconFrom(const Picture& screen, const IconCut& cut, int size);
