// Which files are read as UTF-8: well-formed, with a multi-byte sequence.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kit/codepage_conversion.h"

namespace {

using codepage::FileCodePage;

struct DetectionCase {
  const char* name;
  std::string_view file;
  bool utf8;
};

class Utf8Detection : public testing::TestWithParam<DetectionCase> {};

TEST_P(Utf8Detection, WholeFileAndByteByByte) {
  codepage::Utf8Scan whole;
  codepage::ScanUtf8(whole, GetParam().file);
  EXPECT_EQ(codepage::ReadsAsUtf8(whole), GetParam().utf8);
  codepage::Utf8Scan pieces;
  for (const char byte : GetParam().file) codepage::ScanUtf8(pieces, std::string_view(&byte, 1));
  EXPECT_EQ(codepage::ReadsAsUtf8(pieces), GetParam().utf8);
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
  codepage::Utf8Scan polish;
  codepage::ScanUtf8(polish, "żółw");
  codepage::Utf8Scan ascii;
  codepage::ScanUtf8(ascii, "abc");
  EXPECT_EQ(codepage::CodePageOfFile({}, polish), FileCodePage::kUtf8);
  EXPECT_EQ(codepage::CodePageOfFile({}, ascii), FileCodePage::kMazovia);
  EXPECT_EQ(codepage::CodePageOfFile(FileCodePage::kMazovia, polish), FileCodePage::kMazovia);
  EXPECT_EQ(codepage::CodePageOfFile(FileCodePage::kCp852, ascii), FileCodePage::kCp852);
}

TEST(Utf8Detection, ByteOrderMarkDroppedFromTheFirstLineOnly) {
  EXPECT_EQ(codepage::WithoutByteOrderMark("\xEF\xBB\xBFtytuł"), "tytuł");
  EXPECT_EQ(codepage::WithoutByteOrderMark("tytuł"), "tytuł");
  EXPECT_EQ(codepage::WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
