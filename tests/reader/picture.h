// Snapshots read back, and pictures the graphics library draws for comparison.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tests/support/snapshot_files.h"

using Picture = PngPicture;

struct Area {
  int x0, y0, x1, y1;  // both ends included
};

// `shot` with `area` repainted in the striped background and then `draw`
// done over it by the graphics library of a headless run on `disk`.
Picture Redrawn(const Picture& shot, Area area, const std::string& disk, const std::function<void()>& draw);

int DifferingPixels(const Picture& a, const Picture& b, Area area);
