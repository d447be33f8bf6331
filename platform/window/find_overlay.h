// The find line drawn by the window over the picture it scaled, never into
// the program's screen: a band across the picture's foot, what was typed and
// the count on its first line, the line found shown on its second.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/backend.h"

struct FindOverlay {
  bool shown = false;
  std::string typed;  // "Find: amig"
  std::string count;  // "2 of 14", "no match"
  std::string found;  // "2 ROZRYWKA · Title · page 3: the line"
};

// Draws the overlay over the picture at `fit` in `target` (colours: the
// palette as the target holds it) when it is shown, its band added to the
// strips `drawn`, since the picture's own strips drew over it.
void DrawFindOverlay(const FindOverlay& overlay, const PixelTarget& target, const PictureRect& fit,
                     const std::array<std::uint32_t, 16>& colours, OutputStrips& drawn);
