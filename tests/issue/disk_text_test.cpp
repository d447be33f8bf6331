// Disk texts read into UTF-8 as the reader reads them, and what of them the
// article converter would not give back byte for byte.
#include "tools/export/disk_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "issue/scramble.h"
#include "tools/article/article_convert.h"

namespace {

using exporter::Departure;
using exporter::DiskTextReading;

DiskTextReading Read(std::string_view disk, bool scrambled, std::string& utf8, std::size_t piece = 0) {
  DiskTextReading reading;
  reading.scrambled = scrambled;
  if (piece == 0) piece = disk.size() + 1;
  for (std::size_t pos = 0; pos < disk.size(); pos += piece)
    exporter::ReadDiskBytes(reading, disk.substr(pos, piece), utf8);
  exporter::FinishDiskText(reading, utf8);
  return reading;
}

std::string Scrambled(std::string_view plain) {
  std::string stored;
  for (const char c : plain)
    stored +=
        c == '\r' || c == '\n' ? c : static_cast<char>(issue::ScrambledByte(static_cast<std::uint8_t>(c)));
  return stored;
}

struct DiskTextCase {
  const char* name;
  std::string_view disk;
  std::string_view utf8;
  Departure departure;  // the one kind expected, when `converts_back` is false
  bool convertsBack;
  std::size_t line = 0;  // where it first is
  std::size_t column = 0;
};

class DiskText : public testing::TestWithParam<DiskTextCase> {};

TEST_P(DiskText, ReadsAsTheReaderAndKnowsWhetherItConvertsBack) {
  const DiskTextCase& t = GetParam();
  for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
    SCOPED_TRACE(piece);
    std::string utf8;
    const DiskTextReading reading = Read(t.disk, false, utf8, piece);
    EXPECT_EQ(utf8, t.utf8);
    EXPECT_EQ(exporter::ConvertsBack(reading), t.convertsBack);
    if (t.convertsBack) continue;
    const exporter::DepartureNote& note = exporter::Note(reading, t.departure);
    EXPECT_GE(note.count, 1u);
    EXPECT_EQ(note.line, t.line);
    EXPECT_EQ(note.column, t.column);
  }
}

// The article converter's own verdict must agree with the reading's.
TEST_P(DiskText, TheConverterAgrees) {
  std::string utf8;
  const DiskTextReading reading = Read(GetParam().disk, false, utf8);
  const article::Conversion back = article::ConvertArticle(utf8, std::nullopt);
  EXPECT_EQ(back.refusals.empty() && back.diskBytes == GetParam().disk, exporter::ConvertsBack(reading));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DiskText,
    testing::Values(
        DiskTextCase{"Empty", "", "", {}, true},
        DiskTextCase{"PolishWithDosLineEnds",
                     "Za\xA7\xA2\x92\x8D\r\n\r\nJA\xA0\xA5\r\n",
                     "Zażółć\n\nJAŹŃ\n",
                     {},
                     true},
        DiskTextCase{"BoxLinesAndTheLastByte", "\xDA\xC4\xBF \xFF\r\n", "┌─┐ \u00A0\n", {}, true},
        DiskTextCase{"LoneLineFeeds", "jeden\ndwa\n", "jeden\ndwa\n", Departure::LineEnd, false, 1, 6},
        DiskTextCase{"LoneCarriageReturn", "ab\rc\r\n", "ab\nc\n", Departure::LineEnd, false, 1, 3},
        DiskTextCase{"CarriageReturnLast", "ab\r\ncd\r", "ab\ncd\n", Departure::LineEnd, false, 2, 3},
        DiskTextCase{"NoLastLineEnd", "ab\r\ncd", "ab\ncd\n", Departure::LineEnd, false, 2, 3},
        DiskTextCase{"EndMarkAfterTheLastLine", "ab\r\n\x1A", "ab\n", Departure::EndMark, false, 2, 1},
        DiskTextCase{"EndMarkInALineKeepsItsStart", "ab\r\ncd\x1Azz\r\n", "ab\ncd\n", Departure::EndMark,
                     false, 2, 3},
        DiskTextCase{"ControlBytesAsTheScreenShowsThem", "a\tb\x01\x7F\r\n", "a○b☺⌂\n",
                     Departure::ControlByte, false, 1, 2},
        DiskTextCase{"SixtyFourCharactersFit",
                     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n",
                     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",
                     {},
                     true},
        DiskTextCase{"SixtyFiveDoNot",
                     "ok\r\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n",
                     "ok\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",
                     Departure::LongLine, false, 2, 65}),
    [](const testing::TestParamInfo<DiskTextCase>& info) { return std::string(info.param.name); });

TEST(DiskText, HiddenSectionLinesAreUnscrambledAndTheirEndsStayPlain) {
  const std::string stored = Scrambled("Ala ma \x86\r\n\r\nkoniec\r\n");
  std::string utf8;
  const DiskTextReading reading = Read(stored, true, utf8);
  EXPECT_EQ(utf8, "Ala ma ą\n\nkoniec\n");
  EXPECT_TRUE(exporter::ConvertsBack(reading));
  const article::Conversion back = article::ConvertArticle(utf8, issue::kScrambleConstant);
  EXPECT_EQ(back.diskBytes, stored);
}

TEST(DiskText, HiddenSectionFileStoredPlainShowsControlBytes) {
  std::string utf8;
  const DiskTextReading reading = Read("  x\r\n", true, utf8);
  EXPECT_FALSE(exporter::ConvertsBack(reading));
  EXPECT_EQ(exporter::Note(reading, Departure::ControlByte).byte, 32 - issue::kScrambleConstant);
}

TEST(DiskText, WarningsNameThePlaceAndHowOften) {
  std::string utf8;
  const DiskTextReading reading =
      Read("a\x01\nb\x02\nc\r\n" + std::string(70, 'x') + "\r\n\x1A", false, utf8);
  const std::vector<std::string> warnings = exporter::DepartureWarnings("15.txt", reading);
  ASSERT_EQ(warnings.size(), 5u);
  EXPECT_EQ(warnings[0],
            "15.txt:1:2: control byte 1 (2 in all), exported as the picture the screen shows, '☺'");
  EXPECT_EQ(warnings[1], "15.txt:4:65: line of 70 characters; the reader shows the first 64");
  EXPECT_EQ(warnings[2], "15.txt:1:3: line not ended by CR LF (2 such lines)");
  EXPECT_EQ(warnings[3], "15.txt:5:1: Ctrl-Z: the text ends here for the reader and in the export");
  EXPECT_EQ(warnings[4], "15.txt: the article converter would not give back the same disk file");
}

TEST(DiskText, EveryMazoviaByteThatIsNoControlComesBack) {
  std::string disk;
  for (int byte = 32; byte < 256; ++byte)
    if (byte != 127) disk += static_cast<char>(byte);
  disk = disk.substr(0, 64) + "\r\n" + disk.substr(64, 64) + "\r\n" + disk.substr(128, 64) + "\r\n" +
         disk.substr(192) + "\r\n";
  std::string utf8;
  EXPECT_TRUE(exporter::ConvertsBack(Read(disk, false, utf8)));
  const article::Conversion back = article::ConvertArticle(utf8, std::nullopt);
  EXPECT_TRUE(back.refusals.empty());
  EXPECT_EQ(back.diskBytes, disk);
}

}  // namespace
