#include "kit/code_page_conversion.h"

#include <array>

#include "kit/code_page_tables.h"
#include "kit/nearest_characters.h"
#include "kit/unicode_ranges.h"
#include "platform/code_page.h"

namespace code_page {

namespace {

struct CodePageName {
  std::string_view name;
  FileCodePage page;
};

constexpr std::array<CodePageName, 5> kCodePageNames = {{
    {"mazovia", FileCodePage::Mazovia},
    {"utf-8", FileCodePage::Utf8},
    {"cp1250", FileCodePage::Cp1250},
    {"iso-8859-2", FileCodePage::Iso8859_2},
    {"cp852", FileCodePage::Cp852},
}};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Decodes the character at `text[pos]` and moves past it. A broken sequence
// gives the stand-in and moves past its longest well-formed start.
char32_t DecodeOrStandIn(std::string_view text, std::size_t& pos) {
  const long c = DecodeUtf8(text, pos);
  return c < 0 ? static_cast<char32_t>(kStandIn) : static_cast<char32_t>(c);
}

// A tab of a text of today reaches the next multiple of eight columns.
constexpr std::size_t kTabColumns = 8;

// Appends what the 1994 font shows for `c` of a text of today: its own
// character, the nearest ones it has, or the stand-in.
void AppendNearest(char32_t c, ShortString<255>& out) {
  if (c == U'\t') {
    do {
      out.Append(' ');
    } while (out.Size() % kTabColumns != 0 && out.Size() < out.kMax);
    return;
  }
  const int mazovia = UnicodeToMazovia(c);
  if (mazovia >= 0) {
    out.Append(static_cast<char>(mazovia));
    return;
  }
  const std::optional<std::string_view> nearest = NearestInMazovia(c);
  out.Append(nearest ? *nearest : std::string_view(&kStandIn, 1));
}

const std::array<char32_t, 128>* HighHalfOf(FileCodePage page) {
  switch (page) {
    case FileCodePage::Cp1250:
      return &kCp1250High;
    case FileCodePage::Iso8859_2:
      return &kIso8859_2High;
    case FileCodePage::Cp852:
      return &kCp852High;
    case FileCodePage::Mazovia:
    case FileCodePage::Utf8:
      break;
  }
  return nullptr;
}

// Whether `c` can carry a combining mark: a character that shows, not a
// control or a space.
bool IsBase(char32_t c) {
  return c > U' ' && c != 0x7F && c != 0xA0 && !(c >= 0x2000 && c <= 0x200F) && c != 0x3000;
}

// A character the scan has read: the bytes read as text only while every
// character is one a text may hold, and every combining mark follows a
// character it can combine with on its line (bytes of another code page make
// C1 controls, private-use and unassigned code points, and lone marks).
void TakeScannedCharacter(Utf8Scan& scan, char32_t c) {
  if (!IsTextCodePoint(c)) {
    scan.valid = false;
  } else if (IsCombiningMark(c)) {
    scan.valid = scan.afterBase;
  } else {
    scan.afterBase = IsBase(c);
  }
}

}  // namespace

std::optional<FileCodePage> CodePageNamed(std::string_view name) {
  for (const CodePageName& known : kCodePageNames)
    if (EqualIgnoringCase(known.name, name)) return known.page;
  return std::nullopt;
}

char32_t SingleByteToUnicode(FileCodePage page, std::uint8_t byte) {
  if (page == FileCodePage::Mazovia) return MazoviaToUnicode(byte);
  const std::array<char32_t, 128>* high = HighHalfOf(page);
  if (byte < 0x80 || high == nullptr) return byte;
  return (*high)[byte - 0x80u];
}

void AppendAsMazovia(FileCodePage page, std::string_view text, ShortString<255>& out) {
  if (page == FileCodePage::Mazovia) {
    out.Append(text);
    return;
  }
  std::size_t pos = 0;
  while (pos < text.size() && out.Size() < out.kMax) {
    const char32_t c = page == FileCodePage::Utf8
                           ? DecodeOrStandIn(text, pos)
                           : SingleByteToUnicode(page, static_cast<std::uint8_t>(text[pos++]));
    AppendNearest(c, out);
  }
}

void ScanUtf8(Utf8Scan& scan, std::string_view bytes) {
  for (const char ch : bytes) {
    if (!scan.valid) return;
    const auto byte = static_cast<std::uint8_t>(ch);
    if (scan.pending > 0) {
      scan.valid = byte >= scan.nextLow && byte <= scan.nextHigh;
      scan.codePoint = (scan.codePoint << 6) | (byte & 0x3Fu);
      scan.nextLow = kContinuationLow;
      scan.nextHigh = kContinuationHigh;
      if (--scan.pending == 0 && scan.valid) TakeScannedCharacter(scan, scan.codePoint);
      continue;
    }
    if (byte < 0x80) {
      TakeScannedCharacter(scan, byte);
      continue;
    }
    const Utf8Lead form = LeadOf(byte);
    scan.valid = form.continuationBytes > 0;
    scan.multibyte = true;
    scan.pending = form.continuationBytes;
    scan.codePoint = byte & (0x7Fu >> (form.continuationBytes + 1));
    scan.nextLow = form.firstLow;
    scan.nextHigh = form.firstHigh;
  }
}

void EndUtf8Line(Utf8Scan& scan, bool cut_by_reader) {
  scan.afterBase = false;
  if (scan.pending == 0) return;
  scan.valid = scan.valid && cut_by_reader;
  scan.pending = 0;
}

bool ReadsAsUtf8(const Utf8Scan& scan) {
  return scan.valid && scan.multibyte && scan.pending == 0;
}

FileCodePage CodePageOfFile(std::optional<FileCodePage> forced, const Utf8Scan& scan) {
  if (forced) return *forced;
  return ReadsAsUtf8(scan) ? FileCodePage::Utf8 : FileCodePage::Mazovia;
}

std::string_view WithoutByteOrderMark(std::string_view first_line) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (first_line.starts_with(kByteOrderMark)) first_line.remove_prefix(kByteOrderMark.size());
  return first_line;
}

}  // namespace code_page
