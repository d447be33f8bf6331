#include "tools/article/article_convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace {

// What the reader does with a stored line: lower every byte, decode Mazovia.
std::string ReadBack(std::string_view disk_bytes, std::optional<std::uint8_t> key) {
  std::string utf8;
  std::size_t pos = 0;
  while (pos < disk_bytes.size()) {
    const std::size_t end = disk_bytes.find("\r\n", pos);
    for (std::size_t i = pos; i < end; ++i) {
      auto byte = static_cast<std::uint8_t>(disk_bytes[i]);
      if (key) byte = article::UnscrambleByte(byte, *key);
      char encoded[4];
      utf8.append(encoded, code_page::EncodeUtf8(code_page::MazoviaToUnicode(byte), encoded));
    }
    utf8 += '\n';
    pos = end + 2;
  }
  return utf8;
}

constexpr std::string_view kPolishSource =
    "Zażółć gęślą jaźń\n"
    "ZAŻÓŁĆ GĘŚLĄ JAŹŃ\n"
    "\n"
    "Koniec - 100% (tak!) ~ {ok} ½ ²\n";

TEST(ArticleConvert, PolishLettersBecomeMazoviaBytesWithDosLineEnds) {
  const article::Conversion c = article::ConvertArticle("Zażółć gęślą jaźń\nZAŻÓŁĆ GĘŚLĄ JAŹŃ\n\nok", {});
  ASSERT_TRUE(c.refusals.empty());
  EXPECT_EQ(c.diskBytes,
            "Za\xA7\xA2\x92\x8D g\x91\x9El\x86 ja\xA6\xA4\r\n"
            "ZA\xA1\xA3\x9C\x95 G\x90\x98L\x8F JA\xA0\xA5\r\n"
            "\r\n"
            "ok\r\n");
}

TEST(ArticleConvert, ReadsBackExactlyPlainAndScrambled) {
  for (const std::optional<std::uint8_t> key :
       {std::optional<std::uint8_t>{}, std::optional<std::uint8_t>{7}, std::optional<std::uint8_t>{1}}) {
    const article::Conversion c = article::ConvertArticle(kPolishSource, key);
    ASSERT_TRUE(c.refusals.empty()) << c.refusals.front().reason;
    EXPECT_EQ(ReadBack(c.diskBytes, key), kPolishSource);
  }
}

TEST(ArticleConvert, ScramblingRaisesLineBytesAndLeavesLineEndsPlain) {
  const article::Conversion c = article::ConvertArticle("Ab\xC5\xBC\n\nz", std::uint8_t{7});
  ASSERT_TRUE(c.refusals.empty());
  EXPECT_EQ(c.diskBytes, "Hi\xAE\r\n\r\n\x81\r\n");
}

TEST(ArticleConvert, DosLineEndsInTheSourceAndAMissingLastLineEnd) {
  EXPECT_EQ(article::ConvertArticle("jeden\r\ndwa", {}).diskBytes, "jeden\r\ndwa\r\n");
  EXPECT_EQ(article::ConvertArticle("", {}).diskBytes, "");
}

TEST(ArticleConvert, SixtyFourCharactersFitSixtyFiveDoNot) {
  const std::string polish64 = [] {
    std::string s;
    for (int i = 0; i < 64; ++i) s += "ś";
    return s;
  }();
  EXPECT_TRUE(article::ConvertArticle(polish64, {}).refusals.empty());
  EXPECT_TRUE(article::ConvertArticle(std::string(64, 'x'), {}).refusals.empty());
  const article::Conversion c = article::ConvertArticle("ok\n" + std::string(65, 'x'), {});
  ASSERT_EQ(c.refusals.size(), 1u);
  EXPECT_EQ(c.refusals[0].line, 2u);
  EXPECT_EQ(c.refusals[0].reason, "line of 65 characters, more than 64");
}

struct RefusalCase {
  const char* name;
  std::string_view source;
  std::optional<std::uint8_t> key;
  std::size_t line;
  std::string_view reason;
};

class ArticleRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ArticleRefusal, NamesTheLineAndTheReason) {
  const RefusalCase& t = GetParam();
  const article::Conversion c = article::ConvertArticle(t.source, t.key);
  ASSERT_EQ(c.refusals.size(), 1u);
  EXPECT_EQ(c.refusals[0].line, t.line);
  EXPECT_EQ(c.refusals[0].reason, t.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ArticleRefusal,
    testing::Values(
        RefusalCase{"Euro",
                    "ok\ncena 5 \xE2\x82\xAC",
                    {},
                    2,
                    "'\xE2\x82\xAC' (U+20AC) that Mazovia cannot hold, at character 8"},
        RefusalCase{"PoundGaveItsPlaceToL",
                    "\xC2\xA3",
                    {},
                    1,
                    "'\xC2\xA3' (U+00A3) that Mazovia cannot hold, at character 1"},
        RefusalCase{"ByteOrderMark",
                    "\xEF\xBB\xBFtytu\xC5\x82",
                    {},
                    1,
                    "a byte-order mark (U+FEFF) that Mazovia cannot hold, at character 1"},
        RefusalCase{"Tab", "a\tb", {}, 1, "a tab at character 2"},
        RefusalCase{"CtrlZ", "\n\n\x1A", {}, 3, "control character U+001A at character 1"},
        RefusalCase{"LoneCarriageReturn", "a\rb", {}, 1, "control character U+000D at character 2"},
        RefusalCase{"Delete", "a\x7F", {}, 1, "control character U+007F at character 2"},
        RefusalCase{"BrokenUtf8", "ab\xC5", {}, 1, "not valid UTF-8 at character 3"},
        // Forms a lax decoder takes as characters: overlong "/" and
        // "A", a five-byte lead, a surrogate, past U+10FFFF.
        RefusalCase{"OverlongSlash",
                    "a\xC0\xAF"
                    "b",
                    {},
                    1,
                    "not valid UTF-8 at character 2"},
        RefusalCase{"OverlongA", "\xC1\x81", {}, 1, "not valid UTF-8 at character 1"},
        RefusalCase{"FiveByteLead", "x\xF8\x88\x80\x80\x80", {}, 1, "not valid UTF-8 at character 2"},
        RefusalCase{"Surrogate", "\xED\xA0\x80", {}, 1, "not valid UTF-8 at character 1"},
        RefusalCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", {}, 1, "not valid UTF-8 at character 1"},
        RefusalCase{"ScramblesToLineFeed", "xB", std::uint8_t{200}, 1,
                    "character 2 scrambles to byte 10, which would end the line or the file"},
        RefusalCase{"ScramblesToCarriageReturn", "E", std::uint8_t{200}, 1,
                    "character 1 scrambles to byte 13, which would end the line or the file"},
        RefusalCase{"ScramblesToCtrlZ", "ok\nR", std::uint8_t{200}, 2,
                    "character 1 scrambles to byte 26, which would end the line or the file"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(ArticleConvert, EveryFaultOfASourceIsReported) {
  const article::Conversion c =
      article::ConvertArticle("a\tb\nok\n\xE2\x82\xAC\n" + std::string(70, 'y'), {});
  ASSERT_EQ(c.refusals.size(), 3u);
  EXPECT_EQ(c.refusals[0].line, 1u);
  EXPECT_EQ(c.refusals[1].line, 3u);
  EXPECT_EQ(c.refusals[2].line, 4u);
}

TEST(ArticleConvert, ColumnsCountCharactersPastRefusedOnes) {
  const article::Conversion c =
      article::ConvertArticle("\t\xC5\xBC\xE2\x82 E\n" + std::string(66, 'x'), std::uint8_t{200});
  ASSERT_EQ(c.refusals.size(), 4u);
  EXPECT_EQ(c.refusals[0].column, 1u);
  EXPECT_EQ(c.refusals[0].problem, "a tab");
  EXPECT_EQ(c.refusals[1].column, 3u);
  EXPECT_EQ(c.refusals[1].problem, "not valid UTF-8");
  EXPECT_EQ(c.refusals[2].column, 5u);
  EXPECT_EQ(c.refusals[2].problem, "'E' scrambles to byte 13, which would end the line or the file");
  EXPECT_EQ(c.refusals[2].reason, "character 5 scrambles to byte 13, which would end the line or the file");
  EXPECT_EQ(c.refusals[3].line, 2u);
  EXPECT_EQ(c.refusals[3].column, 65u);
  EXPECT_EQ(c.refusals[3].problem, "line of 66 characters, more than 64");
}

}  // namespace
