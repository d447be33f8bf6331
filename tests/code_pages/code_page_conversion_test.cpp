// Single-byte code pages and UTF-8 into Mazovia: every Polish letter of each,
// characters Mazovia holds at other places, and what it cannot hold.
#include "kit/code_page_conversion.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

#include "kit/nearest_characters.h"
#include "platform/code_page.h"

namespace {

using code_page::FileCodePage;

// Each call converts into a fresh, empty line of at most 255 bytes, so tab stops count from column
// 0 and longer results come back cut. The tests of tabs and of a full line rest on both.
std::string InMazovia(FileCodePage page, std::string_view text) {
  ShortString<255> out;
  code_page::AppendAsMazovia(page, text, out);
  return std::string(out.View());
}

// The eighteen Polish letters in each code page's order of the table below.
struct PolishLetterBytes {
  const char* letter;
  unsigned char mazovia, cp1250, iso8859_2, cp852;
};

// Each letter is fed to the converter as UTF-8, so this source must stay saved in UTF-8. The pages
// reuse one another's bytes: 0xA5 is Ń in Mazovia, Ą in cp1250 and ą in cp852, so a value put in
// the wrong column still looks plausible.
constexpr PolishLetterBytes kPolishLetters[] = {
    {"Ą", 0x8F, 0xA5, 0xA1, 0xA4}, {"ą", 0x86, 0xB9, 0xB1, 0xA5}, {"Ć", 0x95, 0xC6, 0xC6, 0x8F},
    {"ć", 0x8D, 0xE6, 0xE6, 0x86}, {"Ę", 0x90, 0xCA, 0xCA, 0xA8}, {"ę", 0x91, 0xEA, 0xEA, 0xA9},
    {"Ł", 0x9C, 0xA3, 0xA3, 0x9D}, {"ł", 0x92, 0xB3, 0xB3, 0x88}, {"Ń", 0xA5, 0xD1, 0xD1, 0xE3},
    {"ń", 0xA4, 0xF1, 0xF1, 0xE4}, {"Ó", 0xA3, 0xD3, 0xD3, 0xE0}, {"ó", 0xA2, 0xF3, 0xF3, 0xA2},
    {"Ś", 0x98, 0x8C, 0xA6, 0x97}, {"ś", 0x9E, 0x9C, 0xB6, 0x98}, {"Ź", 0xA0, 0x8F, 0xAC, 0x8D},
    {"ź", 0xA6, 0x9F, 0xBC, 0xAB}, {"Ż", 0xA1, 0xAF, 0xAF, 0xBD}, {"ż", 0xA7, 0xBF, 0xBF, 0xBE},
};

TEST(CodePageConversion, EveryPolishLetterOfEveryCodePage) {
  for (const PolishLetterBytes& p : kPolishLetters) {
    SCOPED_TRACE(p.letter);
    const std::string mazovia(1, static_cast<char>(p.mazovia));
    EXPECT_EQ(InMazovia(FileCodePage::Utf8, p.letter), mazovia);
    EXPECT_EQ(InMazovia(FileCodePage::Cp1250, std::string(1, static_cast<char>(p.cp1250))), mazovia);
    EXPECT_EQ(InMazovia(FileCodePage::Iso8859_2, std::string(1, static_cast<char>(p.iso8859_2))), mazovia);
    EXPECT_EQ(InMazovia(FileCodePage::Cp852, std::string(1, static_cast<char>(p.cp852))), mazovia);
    // Bytes already in Mazovia must pass through unchanged.
    EXPECT_EQ(InMazovia(FileCodePage::Mazovia, mazovia), mazovia);
  }
}

// The texts are views made from literals, so a case ends at its first zero byte and cannot hold
// one. The name becomes part of the test's name, where GoogleTest wants it unique and made of
// letters, digits or underscores.
struct ConversionCase {
  const char* name;
  FileCodePage page;
  std::string_view text;
  std::string_view mazovia;
};

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesTheMazoviaBytes) {
  EXPECT_EQ(InMazovia(GetParam().page, GetParam().text), GetParam().mazovia);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Conversion,
    testing::Values(
        ConversionCase{"AsciiAndControlsStay", FileCodePage::Cp1250, "a\x01~\x7F", "a\x01~\x7F"},
        ConversionCase{"Utf8BoxAndBlocks", FileCodePage::Utf8, "┌─┐│█░", "\xDA\xC4\xBF\xB3\xDB\xB0"},
        ConversionCase{"Cp852BoxAndBlocks", FileCodePage::Cp852, "\xDA\xC4\xBF\xB3\xDB\xB0",
                       "\xDA\xC4\xBF\xB3\xDB\xB0"},
        ConversionCase{"Utf8AccentedLatin", FileCodePage::Utf8, "éüäöÇß", "\x82\x81\x84\x94\x80\xE1"},
        ConversionCase{"Cp1250AccentedLatin", FileCodePage::Cp1250, "\xE9\xFC\xE4\xF6\xC7\xDF",
                       "\x82\x81\x84\x94\x80\xE1"},
        ConversionCase{"Cp852AccentedLatin", FileCodePage::Cp852, "\x82\x81\x84\x94\x80\xE1",
                       "\x82\x81\x84\x94\x80\xE1"},
        // What Mazovia lacks: the nearest it holds, else the stand-in.
        ConversionCase{"Utf8Typesetting", FileCodePage::Utf8, "— – „a” “b” ‘c’ …", "- - \"a\" \"b\" 'c' ..."},
        ConversionCase{"Utf8SignsAndLetters", FileCodePage::Utf8, "10 € ©™ Œuvre Šárka • x",
                       "10 EUR (C)TM OEuvre Sarka \xF9 x"},
        ConversionCase{"Utf8NothingNear", FileCodePage::Utf8, "£ ₴ 中", "? ? ?"},
        ConversionCase{"Utf8InvisibleSignsShowNothing", FileCodePage::Utf8, "a\u00ADb\u200Bc\uFEFFd", "abcd"},
        ConversionCase{"Cp1250WhatMazoviaLacksAndUndefined", FileCodePage::Cp1250, "\x80\x84\x8A\x81\x98",
                       "EUR\"S??"},
        ConversionCase{"Iso8859_2ControlsAndCzech", FileCodePage::Iso8859_2, "\x85\xA9\xE8", "?Sc"},
        ConversionCase{"Cp852Czech", FileCodePage::Cp852, "\xE6\x9F", "Sc"},
        // A tab reaches the next multiple of eight columns; Mazovia keeps it.
        ConversionCase{"Utf8Tabs", FileCodePage::Utf8, "\tżółw\tab12345\tx\t",
                       "        \xA7\xA2\x92w    ab12345 x       "},
        ConversionCase{"Cp1250Tab", FileCodePage::Cp1250, "1234567\t8", "1234567 8"},
        ConversionCase{"MazoviaAsItIs", FileCodePage::Mazovia, "\t\x85\x84\xCD\x8F", "\t\x85\x84\xCD\x8F"},
        ConversionCase{"NoBreakSpace", FileCodePage::Cp1250, "\xA0", "\xFF"},
        ConversionCase{"Utf8BrokenSequencesOneStandInEach", FileCodePage::Utf8,
                       "a\xFF"
                       "b\xC5"
                       "c\xE2\x82"
                       "d\xC0\xAF"
                       "e\xED\xA0\x80",
                       "a?b?c?d??e???"},
        ConversionCase{"Utf8CutAtTheEnd", FileCodePage::Utf8, "ż\xC5", "\xA7?"},
        ConversionCase{"Utf8PastTheLastCodePoint", FileCodePage::Utf8, "\xF4\x90\x80\x80", "????"},
        ConversionCase{"Utf8FourBytes", FileCodePage::Utf8, "x\xF0\x9F\x98\x80y", "x?y"}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// The one decoder every part uses (converter, keys typed, quoting, Kartolist):
// only well-formed sequences are characters.
TEST(CodePageConversion, TheUtf8DecoderTakesOnlyWellFormedSequences) {
  // A failure still moves on, past the bytes that could have begun a character: \xE2\x82 is a
  // proper beginning, so 2 bytes go, but after \xE0 an \x80 is not allowed, so 1 goes. The byte
  // that breaks a sequence is left to be read itself, like the A in the last case.
  const struct {
    std::string_view bytes;
    long code;
    std::size_t past;  // where the next sequence starts
  } cases[] = {
      {"A", 'A', 1},
      {"\xC5\xBC", 0x17C, 2},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\xC0\xAF", -1, 1},
      {"\xC1\x81", -1, 1},
      {"\xE0\x80\xAF", -1, 1},
      {"\xF8\x88\x80\x80\x80", -1, 1},
      {"\xED\xA0\x80", -1, 1},
      {"\xF4\x90\x80\x80", -1, 1},
      {"\x80", -1, 1},
      {"\xE2\x82", -1, 2},
      {"\xE2\x82"
       "A",
       -1, 2},
  };
  for (const auto& c : cases) {
    // The decoder reads from pos and moves it. Loops such as the one in WordsOf have no other step
    // forward, so a failure that left pos in place would hang them.
    std::size_t pos = 0;
    EXPECT_EQ(code_page::DecodeUtf8(c.bytes, pos), c.code) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(pos, c.past) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(CodePageConversion, StopsWhenTheLineIsFull) {
  std::string text;
  // Two bytes each in UTF-8 but one in Mazovia: 255 of the 300 letters fit, because the limit
  // counts the bytes written, not those read.
  for (int i = 0; i < 300; ++i) text += "ą";
  EXPECT_EQ(InMazovia(FileCodePage::Utf8, text), std::string(255, '\x86'));
  // A replacement may be cut in the middle: the first … takes the line from 250 to 253, the second
  // has room for two of its three dots, and the tab adds nothing.
  EXPECT_EQ(InMazovia(FileCodePage::Utf8, std::string(250, 'a') + "……\t"), std::string(250, 'a') + ".....");
  // The first tab would fill up to column 256, but the line ends at 255, so three blanks are
  // written and the second tab and the b are dropped.
  EXPECT_EQ(InMazovia(FileCodePage::Utf8, std::string(252, 'a') + "\t\tb"), std::string(252, 'a') + "   ");
}

// What the table gives is text the screens draw: no character Mazovia holds
// itself, no control, no stand-in.
TEST(CodePageConversion, EveryNearestTextIsPlainMazovia) {
  for (char32_t c = 0x80; c < 0x10000; ++c) {
    const std::optional<std::string_view> nearest = code_page::NearestInMazovia(c);
    if (!nearest) continue;
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c));
    // A negative result means that Mazovia has no byte of its own for the character.
    EXPECT_LT(code_page::UnicodeToMazovia(c), 0);
    // An empty replacement passes, as there is nothing in it to check.
    for (const char m : *nearest) {
      // Without the cast a byte of the upper half, such as 0xF9, would be negative where char is
      // signed, and fail.
      EXPECT_GE(static_cast<unsigned char>(m), 0x20);
      EXPECT_NE(m, code_page::kStandIn);
    }
  }
}

TEST(CodePageConversion, SettingNames) {
  EXPECT_EQ(code_page::CodePageNamed("mazovia"), FileCodePage::Mazovia);
  EXPECT_EQ(code_page::CodePageNamed("UTF-8"), FileCodePage::Utf8);
  EXPECT_EQ(code_page::CodePageNamed("cp1250"), FileCodePage::Cp1250);
  EXPECT_EQ(code_page::CodePageNamed("ISO-8859-2"), FileCodePage::Iso8859_2);
  EXPECT_EQ(code_page::CodePageNamed("cp852"), FileCodePage::Cp852);
  // The hyphen is needed. An unknown or empty name gives nullopt rather than some default page, so
  // the caller can tell that no page was named.
  EXPECT_EQ(code_page::CodePageNamed("utf8"), std::nullopt);
  EXPECT_EQ(code_page::CodePageNamed(""), std::nullopt);
}

// Every byte of the upper half against the C library's own converter, where
// the system has it.
void ExpectSameAsIconv(FileCodePage page, const char* iconv_name) {
  // The target comes first, then the source. Naming the byte order keeps iconv from writing a byte
  // order mark ahead of the character.
  iconv_t converter = iconv_open("UTF-32LE", iconv_name);
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << iconv_name << " not installed";
  // An int, because an 8-bit counter would wrap from 0xFF to 0 and the loop would not end.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char in = static_cast<char>(byte);
    char out[4] = {};
    // iconv moves both pointers and lowers both counts, so all four are set anew for each byte.
    char* in_ptr = &in;
    char* out_ptr = out;
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    // With null buffers this puts the converter back in its initial state, so that a byte it
    // refused has no effect on the next.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    const bool defined =
        iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<std::size_t>(-1);
    // A byte the page leaves undefined must come out of SingleByteToUnicode as U+FFFD.
    char32_t expected = U'\uFFFD';
    // The lowest byte comes first: Ą, U+0104, arrives as 04 01 00 00. The fourth byte can be left
    // out, as no code point passes 0x10FFFF, and the unsigned casts keep bytes from 0x80 up from
    // spreading their sign over the higher bits.
    if (defined)
      expected =
          static_cast<char32_t>(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8 |
                                static_cast<unsigned char>(out[2]) << 16);
    EXPECT_EQ(code_page::SingleByteToUnicode(page, static_cast<std::uint8_t>(byte)), expected)
        << iconv_name << " byte " << byte;
  }
  iconv_close(converter);
}

TEST(CodePageConversion, Cp1250AsTheCLibraryHasIt) {
  ExpectSameAsIconv(FileCodePage::Cp1250, "CP1250");
}
TEST(CodePageConversion, Iso8859_2AsTheCLibraryHasIt) {
  ExpectSameAsIconv(FileCodePage::Iso8859_2, "ISO-8859-2");
}
TEST(CodePageConversion, Cp852AsTheCLibraryHasIt) {
  ExpectSameAsIconv(FileCodePage::Cp852, "IBM852");
}

}  // namespace
