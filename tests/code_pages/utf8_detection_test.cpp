// Which files are read as UTF-8: well-formed, with a multi-byte sequence.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kit/code_page_conversion.h"

namespace {

using code_page::FileCodePage;

struct DetectionCase {
  const char* name;
  std::string_view file;
  bool utf8;
};

class Utf8Detection : public testing::TestWithParam<DetectionCase> {};

TEST_P(Utf8Detection, WholeFileAndByteByByte) {
  code_page::Utf8Scan whole;
  code_page::ScanUtf8(whole, GetParam().file);
  EXPECT_EQ(code_page::ReadsAsUtf8(whole), GetParam().utf8);
  code_page::Utf8Scan pieces;
  for (const char byte : GetParam().file) code_page::ScanUtf8(pieces, std::string_view(&byte, 1));
  EXPECT_EQ(code_page::ReadsAsUtf8(pieces), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Utf8Detection,
    testing::Values(DetectionCase{"Empty", "", false}, DetectionCase{"AsciiOnly", "Ala ma kota\r\n", false},
                    DetectionCase{"Polish", "Zażółć gęślą jaźń\n", true},
                    DetectionCase{"ByteOrderMarkAndAscii", "\xEF\xBB\xBFok\n", true},
                    DetectionCase{"BoxLines", "┌──┐\n", true},
                    DetectionCase{"EmojiFourBytes", "\xF0\x9F\x98\x80", true},
                    DetectionCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", true},
                    DetectionCase{"MazoviaPolish", "Za\xA7\xA2\x92\x8D g\x91\x9El\x86", false},
                    DetectionCase{"Cp1250Polish", "Za\xBF\xF3\xB3\xE6", false},
                    DetectionCase{"CutAtTheEnd", "ok \xC5", false},
                    DetectionCase{"Overlong", "\xC0\xAF", false},
                    DetectionCase{"OverlongThreeBytes", "\xE0\x80\xAF", false},
                    DetectionCase{"Surrogate", "\xED\xA0\x80", false},
                    DetectionCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", false},
                    DetectionCase{"StrayContinuation", "ż\x80", false},
                    DetectionCase{"GoodThenBad", "żółw\n\xB9", false}),
    [](const testing::TestParamInfo<DetectionCase>& info) { return std::string(info.param.name); });

TEST(Utf8Detection, TheSettingWinsOverTheScan) {
  code_page::Utf8Scan polish;
  code_page::ScanUtf8(polish, "żółw");
  code_page::Utf8Scan ascii;
  code_page::ScanUtf8(ascii, "abc");
  EXPECT_EQ(code_page::CodePageOfFile({}, polish), FileCodePage::Utf8);
  EXPECT_EQ(code_page::CodePageOfFile({}, ascii), FileCodePage::Mazovia);
  EXPECT_EQ(code_page::CodePageOfFile(FileCodePage::Mazovia, polish), FileCodePage::Mazovia);
  EXPECT_EQ(code_page::CodePageOfFile(FileCodePage::Cp852, ascii), FileCodePage::Cp852);
}

TEST(Utf8Detection, ByteOrderMarkDroppedFromTheFirstLineOnly) {
  EXPECT_EQ(code_page::WithoutByteOrderMark("\xEF\xBB\xBFtytuł"), "tytuł");
  EXPECT_EQ(code_page::WithoutByteOrderMark("tytuł"), "tytuł");
  EXPECT_EQ(code_page::WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
