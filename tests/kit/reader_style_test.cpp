// The reader's copy of the text.
#include "tests/kit/style_expectations.h"

namespace {

// The rows where the tables differ, and the two that hold blanks.
constexpr GlyphRowCase kReaderRows[] = {
    {'\xA3', 1, "....##.."},  // Ó: "... ##.." sets only columns 5 and 6
    {'\x8D', 1, ".....##."},  // ć
    {'\x8D', 3, ".######."},  // ć
    {'\x8D', 4, "##......"},  // ć: "##...  ."
    {'\xA4', 1, "....##.."},  // ń
    {'\xA2', 1, ".....##."},  // ó
    {'\x9E', 1, ".....##."},  // ś
    {'\xA7', 2, "...##..."},  // ż
};

}  // namespace

// An empty text leaves the colour as it was.
const StyleExpectations kReaderStyleExpectations{"reader", &kReaderTextStyle, kReaderRows, 3};
