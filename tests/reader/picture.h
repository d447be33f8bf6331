// Pictures the graphics library draws for comparison with the snapshots.
#pragma once

#include <functional>
#include <string>

#include "tests/support/snapshot_files.h"

using Picture = PngPicture;

// `shot` with `area` repainted in the striped background and then `draw`
// done over it by the graphics library of a headless run on `disk`.
Picture Redrawn(const Picture& shot, Area area, const std::string& disk, const std::function<void()>& draw);
