// Files written today (UTF-8, the Polish code pages of Windows, ISO and later
// DOS) shown as the same Mazovia text, pages and tones as for the disk's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/code_page.h"
#include "tests/pager/kartolist_test.h"

namespace {

constexpr std::string_view kUtf8Sentence = "Zażółć gęślą jaźń, ZAŻÓŁĆ GĘŚLĄ JAŹŃ";
constexpr auto kMazoviaSentence = MAZOVIA("Zażółć gęślą jaźń, ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
constexpr std::string_view kCp1250Sentence =
    "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1, ZA\xAF\xD3\xA3\xC6 G\xCA\x8CL\xA5 JA\x8F\xD1";
constexpr std::string_view kIso8859_2Sentence =
    "Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1, ZA\xAF\xD3\xA3\xC6 G\xCA\xA6L\xA1 JA\xAC\xD1";
constexpr std::string_view kCp852Sentence =
    "Za\xBE\xA2\x88\x86 g\xA9\x98l\xA5 ja\xAB\xE4, ZA\xBD\xE0\x9D\x8F G\xA8\x97L\xA4 JA\x8D\xE3";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Box lines, a sign Mazovia lacks, and two letters it holds.
constexpr std::string_view kUtf8Signs = "┌──┐ € ß é";
constexpr std::string_view kMazoviaSigns = "\xDA\xC4\xC4\xBF EUR \xE1 \x82";
// Typesetting of today and a tab, and the same as the 1994 font shows it.
constexpr std::string_view kUtf8Typeset = "Rzekł:\t„Tak — to „Kwadryna”…”";
constexpr auto kMazoviaTypeset = MAZOVIA("Rzekł:  \"Tak - to \"Kwadryna\"...\"");

class CodePageRun : public KartolistRun {
 protected:
  void TearDown() override {
    unsetenv("KWADRYNA_CODEPAGE");
    KartolistRun::TearDown();
  }
  HeadlessRun RunWith(const char* setting, const std::string& keys, const std::string& file) {
    if (setting != nullptr) {
      setenv("KWADRYNA_CODEPAGE", setting, 1);
    } else {
      unsetenv("KWADRYNA_CODEPAGE");
    }
    return Run(keys, {file});
  }
};

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Two pages: the first line, fifteen plain ones, the last line.
std::string TwoPages(std::string_view first, std::string_view last) {
  return std::string(first) + "\r\n" + NumberedLines(1, 15) + std::string(last) + "\r\n";
}

struct SameTextCase {
  const char* name;
  const char* setting;  // KWADRYNA_CODEPAGE, or unset
  std::string file;
  std::string mazovia;  // the same text as the disk holds it
};

TEST_F(CodePageRun, TodaysFilesShowAsTheirMazoviaText) {
  const std::string utf8 = TwoPages(kUtf8Sentence, kUtf8Signs);
  const std::string mazovia = TwoPages(kMazoviaSentence.View(), kMazoviaSigns);
  const std::string stray_byte = utf8 + "\xB9\r\n";
  const SameTextCase cases[] = {
      {"utf8", nullptr, utf8, mazovia},
      {"byte_order_mark", nullptr, std::string(kByteOrderMark) + utf8, mazovia},
      {"cp1250", "cp1250", TwoPages(kCp1250Sentence, ""), TwoPages(kMazoviaSentence.View(), "")},
      {"iso_8859_2", "iso-8859-2", TwoPages(kIso8859_2Sentence, ""), TwoPages(kMazoviaSentence.View(), "")},
      {"cp852", "CP852", TwoPages(kCp852Sentence, ""), TwoPages(kMazoviaSentence.View(), "")},
      {"unknown_setting", "klingon", utf8, mazovia},
      // 400 bytes: read up to the reader's 255, converted, then cut to 64.
      {"long_line", nullptr, TwoPages(Repeated("ą", 200), "ł"), TwoPages(std::string(64, '\x86'), "\x92")},
      {"typeset_and_tab", nullptr, TwoPages(kUtf8Typeset, kUtf8Signs),
       TwoPages(kMazoviaTypeset.View(), kMazoviaSigns)},
      // Not UTF-8 all through: byte for byte, as ever.
      {"stray_byte", nullptr, stray_byte, stray_byte},
      // Mazovia that is well-formed UTF-8 but no text of today: box lines
      // before capitals, a tab kept.
      {"mazovia_box_and_capitals", nullptr, TwoPages("\xCD\x8F\xCD\x90 \xCD\x9C\t\xC4\x9C", ""),
       TwoPages("\xCD\x8F\xCD\x90 \xCD\x9C\t\xC4\x9C", "")},
  };
  for (const SameTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    WriteFile("today.txt", c.file);
    WriteFile("disk.txt", c.mazovia);
    const HeadlessRun today = RunWith(c.setting, "snap:" + name + "_1 End snap:" + name + "_2", "today.txt");
    const HeadlessRun disk = RunWith("mazovia", "snap:disk_1 End snap:disk_2", "disk.txt");
    EXPECT_EQ(today.exitCode, 0);
    EXPECT_EQ(DifferingOnScreen(Snap(name + "_1"), Snap("disk_1")), 0);
    EXPECT_EQ(DifferingOnScreen(Snap(name + "_2"), Snap("disk_2")), 0);
    EXPECT_EQ(today.Tones(), disk.Tones());
  }
}

TEST_F(CodePageRun, BrokenUtf8BecomesStandInsWithinItsLine) {
  // Cut before a blank, a stray continuation, overlong, surrogate, past the
  // last code point, cut by the line's end; then a good line.
  const std::string broken = std::string("a\xC5 b\x80") + "c\xC0\xAF" + "d\xED\xA0\x80" +
                             "e\xF4\x90\x80\x80" + "f\xE2\x94\r\nżółw\r\n";
  const std::string shown = DosText({"a? b?c??d???e????f?", std::string(MAZOVIA("żółw").View())});
  WriteFile("broken.txt", broken);
  WriteFile("shown.txt", shown);
  RunWith("utf-8", "snap:broken", "broken.txt");
  RunWith("mazovia", "snap:shown", "shown.txt");
  EXPECT_EQ(DifferingOnScreen(Snap("broken"), Snap("shown")), 0);
}

TEST_F(CodePageRun, AnUnknownSettingIsNamedOnceOnStandardError) {
  WriteFile("list.txt", DosText({std::string(kUtf8Sentence)}));
  testing::internal::CaptureStderr();
  const HeadlessRun run = RunWith("klingon", "Right Left", "list.txt");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(said.find("KWADRYNA_CODEPAGE=\"klingon\" is not"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;

  testing::internal::CaptureStderr();
  RunWith("klingon", "Esc", "missing.txt");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("KWADRYNA_CODEPAGE=\"klingon\" is not"),
            std::string::npos)
      << "also when there is no file to read";
}

}  // namespace
