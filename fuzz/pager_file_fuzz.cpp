// Any bytes as Kartolist's text file: the DOS text reader, and the lines
// Kartolist loads from it, must be the file's lines, cut to 64 characters
// and to its 900, giving the page count that goes with them. The file is read
// in the code page it looks to be in, and in every code page a user can
// force: each line turns into at most 64 Mazovia characters of its own.
#include <array>
#include <optional>
#include <string_view>

#include "fuzz/loaded_lines.h"
#include "fuzz/scratch_folder.h"
#include "issue/disk_files.h"
#include "kit/code_page_conversion.h"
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

// UTF-8 when every line as read is well-formed (a line of 255 characters may
// have been cut there by the reader, in the middle of a sequence) and one
// holds a byte above 127.
FileCodePage ModelCodePage(const std::vector<std::string>& lines) {
  bool multibyte = false;
  for (std::size_t i = 0; i < lines.size() && i < issue::kPagerFileLines; ++i) {
    const std::string_view line = AsRead(lines[i]);
    std::size_t pos = 0;
    while (pos < line.size()) {
      multibyte = multibyte || static_cast<unsigned char>(line[pos]) >= 0x80;
      std::size_t next = pos;
      if (WellFormedAt(line, next)) {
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

// A line of a file found to be UTF-8, as the screen holds it.
std::string Utf8ScreenLine(std::size_t index, std::string_view line) {
  line = AsRead(line);
  if (index == 0 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  std::string out;
  std::size_t pos = 0;
  while (pos < line.size() && out.size() < 64) {
    const std::optional<char32_t> c = WellFormedAt(line, pos);
    const int mazovia = c ? code_page::UnicodeToMazovia(*c) : -1;
    out += static_cast<char>(mazovia < 0 ? code_page::kStandIn : mazovia);
  }
  return out;
}

// What holds for a line read in a forced code page, whatever its bytes: every
// ASCII byte but the stand-in comes through in its order; a single-byte page
// gives one character a byte, each the one it names or the stand-in.
void CheckForcedLine(FileCodePage page, std::size_t index, std::string_view line, std::string_view shown) {
  line = AsRead(line);
  if (page == FileCodePage::Utf8 && index == 0 && line.starts_with(kByteOrderMark))
    line.remove_prefix(kByteOrderMark.size());
  Require(shown.size() <= 64 && shown.size() <= line.size(), "no more characters than bytes, at most 64");
  std::size_t from = 0;
  for (const char c : shown) {
    if (c == code_page::kStandIn || static_cast<unsigned char>(c) >= 0x80) continue;
    from = line.find(c, from);
    Require(from != std::string_view::npos, "ASCII characters come from the line, in order");
    ++from;
  }
  if (page != FileCodePage::Utf8) {
    Require(shown.size() == (line.size() < 64 ? line.size() : 64), "one character a byte");
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const auto byte = static_cast<std::uint8_t>(line[i]);
      const auto out = static_cast<std::uint8_t>(shown[i]);
      Require(byte < 0x80 ? out == byte
                          : out == code_page::kStandIn || code_page::MazoviaToUnicode(out) ==
                                                              code_page::SingleByteToUnicode(page, byte),
              "each byte the character its code page names");
    }
  }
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
