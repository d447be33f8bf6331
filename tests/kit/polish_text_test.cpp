// Polish text as both programs draw it, each test once in each program's style.
#include "kit/polish_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <tuple>

#include "platform/code_page.h"
#include "platform/graph.h"
#include "platform/screen_words.h"
#include "tests/kit/kit_screen.h"
#include "tests/kit/style_expectations.h"

namespace {

constexpr char kSmallAOgonek = '\x86';

const StyleExpectations* const kStyles[] = {&kReaderStyleExpectations, &kKartolistStyleExpectations};

// A drawing made in `style`.
KitScreen DrawInStyle(const StyleExpectations& style, const std::function<void()>& draw) {
  return DrawOnScreen([&] {
    UsePolishTextStyle(*style.style);
    draw();
  });
}

class PolishText : public ::testing::TestWithParam<const StyleExpectations*> {
 protected:
  KitScreen Draw(const std::function<void()>& draw) const { return DrawInStyle(*GetParam(), draw); }
};

TEST_P(PolishText, LetterAndGlyphShareTheRowOfCells) {
  const KitScreen text = Draw([] { DrawPolishText(100, 50, 14, std::string_view("A\x86")); });
  const KitScreen library_a = DrawOnScreen([] {
    SetColor(14);
    OutTextXY(100, 50, "A");
  });
  EXPECT_EQ(DifferingPixels(text, library_a, 96, 46, 107, 60), 0) << "the A is the library's, at (100, 50)";
  EXPECT_GT(DifferingPixels(text, DrawOnScreen([] {}), 100, 50, 107, 57), 0) << "the A shows";
  // The lowest row of the glyph of ą, its corner at (108, 50).
  ExpectRow(text, 108, 57, ".....##.", 14);
  EXPECT_EQ(text.At(113, 57), 14);
  EXPECT_EQ(text.At(114, 57), 14);
  EXPECT_EQ(text.colourAfter, 14);
}

// Drawn a character at a time, the text is one text of the screen's words,
// its glyphs' pixels forgetting nothing of it.
TEST_P(PolishText, IsOneTextOfTheScreensWords) {
  std::string words;
  std::span<const ScreenText> texts;
  Draw([&] {
    DrawPolishText(64, 120, 10, std::string_view(MAZOVIA("  Zażółć gęślą jaźń ")));
    words = ScreenWordsText();
    texts = ScreenTexts();
  });
  EXPECT_EQ(words, "Zażółć gęślą jaźń\n");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].colour, 10);
  EXPECT_EQ(texts[0].box.left, 80);
  EXPECT_EQ(texts[0].box.right, 80 + 17 * 8 - 1);
  EXPECT_EQ(texts[0].box.top, 120);
  EXPECT_EQ(texts[0].box.bottom, 127);
}

TEST_P(PolishText, GlyphCoversOnlyItsOwnCell) {
  const KitScreen screen = Draw([] { DrawPolishText(300, 200, 2, std::string_view("\x86")); });
  const Glyph& glyph = (*GetParam()->style->glyphs)[9];
  int set = 0;
  for (int y = 190; y < 220; ++y) {
    for (int x = 290; x < 320; ++x) {
      const bool in_cell = x >= 300 && x < 308 && y >= 200 && y < 208;
      const bool mark = in_cell && (glyph[static_cast<std::size_t>(y - 200)] & (0x80 >> (x - 300))) != 0;
      EXPECT_EQ(screen.At(x, y), mark ? 2 : kUntouched) << x << ", " << y;
      set += mark ? 1 : 0;
    }
  }
  EXPECT_GT(set, 0);
}

TEST_P(PolishText, FortiethCharacterStartsAt312) {
  std::string text(39, ' ');
  text += kSmallAOgonek;
  const KitScreen screen = Draw([&] { DrawPolishText(0, 0, 15, std::string_view(text)); });
  ExpectRow(screen, 312, 7, ".....##.", 15);
}

TEST_P(PolishText, ColourZeroPaintsTheGlyphBlack) {
  const KitScreen screen = Draw([] { DrawPolishText(40, 40, 0, std::string_view("\x86")); });
  ExpectRow(screen, 40, 47, ".....##.", 0);
  EXPECT_EQ(screen.colourAfter, 0);
}

TEST_P(PolishText, ProgramsOwnGlyphRows) {
  for (const GlyphRowCase& c : GetParam()->rows) {
    SCOPED_TRACE(testing::Message() << "byte " << static_cast<int>(static_cast<unsigned char>(c.letter))
                                    << " row " << c.row);
    const KitScreen screen = Draw([&] { DrawPolishText(64, 120, 10, std::string_view(&c.letter, 1)); });
    ExpectRow(screen, 64, 120 + c.row - 1, c.pixels, 10);
  }
}

TEST_P(PolishText, EmptyTextDrawsNothing) {
  const KitScreen screen = Draw([] {
    SetColor(3);
    DrawPolishText(0, 0, 12, std::string_view());
  });
  EXPECT_EQ(screen.colourAfter, GetParam()->colourAfterEmptyText);
  EXPECT_EQ(DifferingPixels(screen, DrawOnScreen([] {}), 0, 0, kScreenWidth - 1, kScreenHeight - 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, PolishText, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return std::string(info.param->name); });

// Every byte outside the eighteen letters is the library's own character.
class LibraryCharacter
    : public ::testing::TestWithParam<std::tuple<const StyleExpectations*, unsigned char>> {};

TEST_P(LibraryCharacter, DrawnByTheLibraryInItsCell) {
  const auto [style, byte] = GetParam();
  const std::string one(1, static_cast<char>(byte));
  const KitScreen text =
      DrawInStyle(*style, [&] { DrawPolishText(200, 100, 11, std::string_view("xy" + one)); });
  const KitScreen library = DrawOnScreen([&] {
    SetColor(11);
    OutTextXY(216, 100, one);
  });
  EXPECT_EQ(DifferingPixels(text, library, 216, 96, 230, 110), 0);
}

INSTANTIATE_TEST_SUITE_P(Bytes, LibraryCharacter,
                         ::testing::Combine(::testing::ValuesIn(kStyles),
                                            ::testing::Values(' ', '7', '!', 26, 27, 0x80, 0x8E, 0x93, 0xA8,
                                                              0xCD, 0xFF)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)->name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
