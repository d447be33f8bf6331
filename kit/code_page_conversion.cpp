#include "kit/code_page_conversion.h"

#include <array>

#include "kit/code_page_tables.h"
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

}  // namespace

std::optional<FileCodePage> CodePageNamed(std::string_view name) {
  for (const CodePageName& known : kCodePageNames)
    if (EqualIgnoringCase(known.name, name)) return known.page;
  return std::nullopt;
}

std::uint8_t MazoviaOrStandIn(char32_t c) {
  const int mazovia = UnicodeToMazovia(c);
  return static_cast<std::uint8_t>(mazovia < 0 ? kStandIn : mazovia);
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
    // Bytes below 128 are the same in every code page, controls included.
    out.Append(static_cast<char>(c < 0x80 ? c : MazoviaOrStandIn(c)));
  }
}

void ScanUtf8(Utf8Scan& scan, std::string_view bytes) {
  for (const char ch : bytes) {
    if (!scan.valid) return;
    const auto byte = static_cast<std::uint8_t>(ch);
    if (scan.pending > 0) {
      scan.valid = byte >= scan.nextLow && byte <= scan.nextHigh;
      --scan.pending;
      scan.nextLow = kContinuationLow;
      scan.nextHigh = kContinuationHigh;
      continue;
    }
    if (byte < 0x80) continue;
    const Utf8Lead form = LeadOf(byte);
    scan.valid = form.continuationBytes > 0;
    scan.multibyte = true;
    scan.pending = form.continuationBytes;
    scan.nextLow = form.firstLow;
    scan.nextHigh = form.firstHigh;
  }
}

void EndUtf8Line(Utf8Scan& scan, bool cut_by_reader) {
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
