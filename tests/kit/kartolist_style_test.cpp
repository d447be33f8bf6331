// Kartolist's copy of the text.
#include "tests/kit/style_expectations.h"

namespace {

// The eight rows Kartolist's table has of its own.
constexpr GlyphRowCase kKartolistRows[] = {
    {'\xA3', 1, "...###.."},  // Ó
    {'\x8D', 1, "........"},  // ć
    {'\x8D', 3, ".#####.."},  // ć
    {'\x8D', 4, "##...##."},  // ć
    {'\xA4', 1, "........"},  // ń
    {'\xA2', 1, "........"},  // ó
    {'\x9E', 1, "........"},  // ś
    {'\xA7', 2, "........"},  // ż
};

}  // namespace

// The colour is set before the empty text is noticed.
const StyleExpectations kKartolistStyleExpectations{"kartolist", &kKartolistTextStyle, kKartolistRows, 12};
