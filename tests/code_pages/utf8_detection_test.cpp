// Which files are read as UTF-8: well-formed, with a multi-byte sequence.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kit/code_page_conversion.h"

namespace {

using code_page::FileCodePage;

// Here utf8 is the verdict expected for the whole file, which is stricter than being well formed:
// some well-formed cases below expect false.
struct DetectionCase {
  const char* name;
  std::string_view file;
  bool utf8;
};

class Utf8Detection : public testing::TestWithParam<DetectionCase> {};

// A file may reach the scan in pieces that split a character, so Utf8Scan has to carry an
// unfinished sequence from one call to the next. Feeding single bytes splits each multi-byte
// sequence at every possible place.
TEST_P(Utf8Detection, WholeFileAndByteByByte) {
  code_page::Utf8Scan whole;
  code_page::ScanUtf8(whole, GetParam().file);
  // The verdict is asked for after the last piece, when a sequence still open counts against the
  // file, as in "ok \xC5". For the empty file the loop below makes no call, so an untouched scan
  // must say false too.
  EXPECT_EQ(code_page::ReadsAsUtf8(whole), GetParam().utf8);
  code_page::Utf8Scan pieces;
  for (const char byte : GetParam().file) code_page::ScanUtf8(pieces, std::string_view(&byte, 1));
  EXPECT_EQ(code_page::ReadsAsUtf8(pieces), GetParam().utf8);
}

// Plain ASCII gives false, having no multi-byte sequence to show for UTF-8; a byte order mark is
// one, so it is enough by itself. U+10FFFF, which DecodeUtf8 accepts, is refused here as no text.
// The bytes \xCD\x8F decode to U+034F, a combining mark with no letter before it, and that rules
// the file out; a mark may follow a letter or another mark.
INSTANTIATE_TEST_SUITE_P(
    Files, Utf8Detection,
    testing::Values(
        DetectionCase{"Empty", "", false}, DetectionCase{"AsciiOnly", "Ala ma kota\r\n", false},
        DetectionCase{"Polish", "Zażółć gęślą jaźń\n", true},
        DetectionCase{"ByteOrderMarkAndAscii", "\xEF\xBB\xBFok\n", true},
        DetectionCase{"BoxLines", "┌──┐\n", true}, DetectionCase{"EmojiFourBytes", "\xF0\x9F\x98\x80", true},
        DetectionCase{"LastCodePointIsNoText", "\xF4\x8F\xBF\xBF", false},
        DetectionCase{"MazoviaPolish", "Za\xA7\xA2\x92\x8D g\x91\x9El\x86", false},
        DetectionCase{"Cp1250Polish", "Za\xBF\xF3\xB3\xE6", false},
        DetectionCase{"CutAtTheEnd", "ok \xC5", false}, DetectionCase{"Overlong", "\xC0\xAF", false},
        DetectionCase{"OverlongThreeBytes", "\xE0\x80\xAF", false},
        DetectionCase{"Surrogate", "\xED\xA0\x80", false},
        DetectionCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", false},
        DetectionCase{"StrayContinuation", "ż\x80", false}, DetectionCase{"GoodThenBad", "żółw\n\xB9", false},
        // Well formed, but no text: Mazovia bytes that happen to be UTF-8.
        DetectionCase{"MazoviaBoxBeforeCapitals", "\xCD\x8F\xCD\x90 \xCD\x9C", false},
        DetectionCase{"C1Control",
                      "a\xC2\x85"
                      "b",
                      false},
        DetectionCase{"PrivateUse", "\xEE\x80\x80", false}, DetectionCase{"Unassigned", "\xCD\xB8", false},
        DetectionCase{"Noncharacter", "\xEF\xBF\xBE", false},
        DetectionCase{"PrivateUsePlane", "\xF3\xB0\x80\x80", false},
        DetectionCase{"MarkAtTheStart",
                      "\xCC\x81"
                      "e",
                      false},
        DetectionCase{"MarkAfterABlank", "a \xCC\x81", false},
        DetectionCase{"MarkAtTheStartOfALine", "e\n\xCC\x81", false},
        // Text of today: marks after their letters, an emoji with its selector.
        DetectionCase{"DecomposedLetters",
                      "Zaz\xCC\x87o\xCC\x81\xC5\x82"
                      "c\xCC\x81",
                      true},
        DetectionCase{"StackedMarks", "a\xCC\x81\xCC\xA3!", true},
        DetectionCase{"EmojiWithSelector", "\xE2\x9D\xA4\xEF\xB8\x8F", true},
        DetectionCase{"LatinOneAndGreek", "café ÆØÅ αβγ", true}),
    [](const testing::TestParamInfo<DetectionCase>& info) { return std::string(info.param.name); });

TEST(Utf8Detection, TheSettingWinsOverTheScan) {
  code_page::Utf8Scan polish;
  code_page::ScanUtf8(polish, "żółw");
  code_page::Utf8Scan ascii;
  code_page::ScanUtf8(ascii, "abc");
  // An empty setting leaves the choice to the scan, and a file that does not read as UTF-8 is then
  // taken as Mazovia. A setting that is given holds even against a scan that found UTF-8.
  EXPECT_EQ(code_page::CodePageOfFile({}, polish), FileCodePage::Utf8);
  EXPECT_EQ(code_page::CodePageOfFile({}, ascii), FileCodePage::Mazovia);
  EXPECT_EQ(code_page::CodePageOfFile(FileCodePage::Mazovia, polish), FileCodePage::Mazovia);
  EXPECT_EQ(code_page::CodePageOfFile(FileCodePage::Cp852, ascii), FileCodePage::Cp852);
}

TEST(Utf8Detection, ByteOrderMarkDroppedFromTheFirstLineOnly) {
  EXPECT_EQ(code_page::WithoutByteOrderMark("\xEF\xBB\xBFtytuł"), "tytuł");
  EXPECT_EQ(code_page::WithoutByteOrderMark("tytuł"), "tytuł");
  // Two of the mark's three bytes are not a mark, so they stay in the line.
  EXPECT_EQ(code_page::WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
