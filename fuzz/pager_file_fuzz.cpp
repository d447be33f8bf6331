// Any bytes as Kartolist's text file: the DOS text reader, and the lines
// Kartolist loads from it, must be the file's lines, cut to 64 characters
// and to its 900, giving the page count that goes with them. The file is read
// in the code page it looks to be in, and in every code page a user can
// force: each line turns into at most 64 Mazovia characters, those of its
// own or the nearest the font has.
#include <array>
#include <optional>
#include <string_view>

#include "fuzz/loaded_lines.h"
#include "fuzz/scratch_folder.h"
#include "issue/disk_files.h"
#include "kit/code_page_conversion.h"
#include "kit/nearest_characters.h"
#include "kit/unicode_ranges.h"
#include "platform/code_page.h"

namespace {

using code_page::FileCodePage;

constexpr std::size_t kReadPerLine = 255;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view AsRead(std::string_view line) {
  return line.substr(0, kReadPerLine);
}

// The code point a well-formed UTF-8 sequence at `pos` stands for, past it;
// none for anything else (re-encoding must give the same bytes, which rules
// out overlong forms; no surrogates, nothing past U+10FFFF).
std::optional<char32_t> WellFormedAt(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  const long c = code_page::DecodeUtf8(text, pos);
  if (c < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  std::array<char, 4> bytes{};
  const std::size_t n = code_page::EncodeUtf8(static_cast<char32_t>(c), bytes.data());
  if (text.substr(start, pos - start) != std::string_view(bytes.data(), n)) return std::nullopt;
  return static_cast<char32_t>(c);
}

// Whether `tail` is the start of a well-formed sequence cut short: some
// continuation bytes complete it.
bool CutSequence(std::string_view tail) {
  constexpr std::array<char, 4> kContinuations = {'\x80', '\x8F', '\x90', '\xBF'};
  for (std::size_t missing = 1; missing <= 3; ++missing) {
    for (std::size_t pick = 0; pick < (std::size_t{1} << (2 * missing)); ++pick) {
      std::string whole(tail);
      for (std::size_t i = 0; i < missing; ++i) whole += kContinuations[(pick >> (2 * i)) & 3];
      std::size_t pos = 0;
      if (WellFormedAt(whole, pos) && pos == whole.size()) return true;
    }
  }
  return false;
}

// Whether a code point keeps a line plausible text, given what came before
// it on the line: one a text may hold, and a combining mark only after a
// character that shows.
bool PlausibleAfter(char32_t c, bool& after_base) {
  if (!code_page::IsTextCodePoint(c)) return false;
  if (code_page::IsCombiningMark(c)) return after_base;
  after_base = c > U' ' && c != 0x7F && c != 0xA0 && !(c >= 0x2000 && c <= 0x200F) && c != 0x3000;
  return true;
}

// UTF-8 when every line as read is well-formed plausible text (a line of 255
// characters may have been cut there by the reader, in the middle of a
// sequence) and one holds a byte above 127.
FileCodePage ModelCodePage(const std::vector<std::string>& lines) {
  bool multibyte = false;
  for (std::size_t i = 0; i < lines.size() && i < issue::kPagerFileLines; ++i) {
    const std::string_view line = AsRead(lines[i]);
    std::size_t pos = 0;
    bool after_base = false;
    while (pos < line.size()) {
      multibyte = multibyte || static_cast<unsigned char>(line[pos]) >= 0x80;
      std::size_t next = pos;
      if (const std::optional<char32_t> c = WellFormedAt(line, next)) {
        if (!PlausibleAfter(*c, after_base)) return FileCodePage::Mazovia;
        pos = next;
      } else if (line.size() == kReadPerLine && CutSequence(line.substr(pos))) {
        break;
      } else {
        return FileCodePage::Mazovia;
      }
    }
  }
  return multibyte ? FileCodePage::Utf8 : FileCodePage::Mazovia;
}

// What the screen holds for a character of a text of today, added to the
// line made so far (of at most the reader's 255): itself, the nearest the
// font has, or the stand-in; a tab as blanks to the next eighth column.
void AddShown(char32_t c, std::string& out) {
  std::string shown;
  if (c == U'\t') {
    shown.assign(8 - out.size() % 8, ' ');
  } else if (const int mazovia = code_page::UnicodeToMazovia(c); mazovia >= 0) {
    shown = static_cast<char>(mazovia);
  } else {
    shown = code_page::NearestInMazovia(c).value_or(std::string_view(&code_page::kStandIn, 1));
  }
  out += shown.substr(0, kReadPerLine - out.size());
}

// A line of a file read as UTF-8, as the screen holds it.
std::string Utf8ScreenLine(std::size_t index, std::string_view line) {
  line = AsRead(line);
  if (index == 0 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  std::string out;
  std::size_t pos = 0;
  while (pos < line.size() && out.size() < kReadPerLine) {
    const std::optional<char32_t> c = WellFormedAt(line, pos);
    AddShown(c.value_or(static_cast<char32_t>(code_page::kStandIn)), out);
  }
  return ScreenLine(out);
}

// A line of a file read in a single-byte code page, as the screen holds it.
std::string SingleByteScreenLine(FileCodePage page, std::string_view line) {
  std::string out;
  for (const char byte : AsRead(line))
    AddShown(code_page::SingleByteToUnicode(page, static_cast<std::uint8_t>(byte)), out);
  return ScreenLine(out);
}

// A line read in a forced code page, whatever its bytes, is the model's: in
// a single-byte page each byte's character, the nearest the font has or the
// stand-in; in UTF-8 as a file found to be UTF-8 shows it.
void CheckForcedLine(FileCodePage page, std::size_t index, std::string_view line, std::string_view shown) {
  const std::string expected =
      page == FileCodePage::Utf8 ? Utf8ScreenLine(index, line) : SingleByteScreenLine(page, line);
  Require(shown == expected, "each character as its code page names it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (EnterScratchFolder("kw-fuzz-pager"), true);
  (void)ready;
  const std::vector<std::string> lines = WriteCheckedTextFile("list.txt", "LIST.TXT", data, size);
  const FileCodePage page = CodePageOfTextFile("list.txt", issue::kPagerFileLines, std::nullopt);
  Require(page == ModelCodePage(lines), "UTF-8 just when the lines read are");
  const auto load_in = [](FileCodePage in) {
    return [in](std::span<TextLine> table) { return LoadTextLines("list.txt", table, in); };
  };
  const int held = page == FileCodePage::Utf8
                       ? CheckLoadedTable(issue::kPagerFileLines, load_in(page), lines, Utf8ScreenLine)
                       : CheckLoadedLines("list.txt", issue::kPagerFileLines, nullptr, lines, ScreenLine);
  const int page_count = (held - 1) / 16 + 1;
  Require(page_count >= 1 && page_count <= 57, "1 to 57 pages");

  // Read once, as Kartolist reads it: the same lines in the same code page.
  static std::array<TextLine, issue::kPagerFileLines> once_table;
  static std::array<TextLine, issue::kPagerFileLines> twice_table;
  const int once_held = LoadTextLinesInItsCodePage("list.txt", once_table, std::nullopt);
  Require(once_held == LoadTextLines("list.txt", twice_table, page), "read once as read twice");
  for (int i = 0; i < once_held; ++i)
    Require(once_table[static_cast<std::size_t>(i)].View() == twice_table[static_cast<std::size_t>(i)].View(),
            "each line read once as read twice");

  static std::array<TextLine, issue::kPagerFileLines> forced_table;
  for (const FileCodePage forced :
       {FileCodePage::Utf8, FileCodePage::Cp1250, FileCodePage::Iso8859_2, FileCodePage::Cp852}) {
    const int forced_held = LoadTextLines("list.txt", forced_table, forced);
    Require(forced_held == held, "the same lines in every code page");
    for (int i = 0; i < forced_held; ++i) {
      const auto index = static_cast<std::size_t>(i);
      CheckForcedLine(forced, index, lines[index], forced_table[index].View());
    }
  }
  return 0;
}
