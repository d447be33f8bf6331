// Text in a stroked font: each character's strokes drawn as lines, scaled to
// the font's natural size times the text size and the user's ratios.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graph/graph_state.h"
#include "platform/graph/stroked_font.h"
#include "platform/screen_words.h"

// `font_number` is 1 (Triplex) or 2 (Small): it picks the natural size.
// Returns the box of the strokes' points.
TextBox DrawStrokedText(const StrokedFont& font, std::int16_t font_number, const TextSettings& settings,
                        int x, int y, std::string_view text, std::uint8_t colour);
