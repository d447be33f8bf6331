// The PC character set (code page 437) and Mazovia, the Polish code page the
// magazine's texts are stored in: Mazovia is code page 437 with eighteen
// positions given to the Polish letters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace code_page {

// Unicode code point of each byte of code page 437, control positions
// included (as the PC's font shows them: 26 a right arrow, 27 a left arrow).
char32_t Cp437ToUnicode(std::uint8_t byte);

// Unicode code point of each Mazovia byte.
char32_t MazoviaToUnicode(std::uint8_t byte);

// The Mazovia byte for a code point, or -1 when Mazovia cannot hold it.
constexpr int UnicodeToMazovia(char32_t c);

// Appends the UTF-8 form of a code point to `out` (at most 4 bytes), returns
// the number of bytes written.
std::size_t EncodeUtf8(char32_t c, char* out);

// A Mazovia text as UTF-8.
std::string MazoviaToUtf8(std::string_view mazovia);

// --- compile-time conversion of the programs' own texts ---------------------

struct PolishLetter {
  char32_t unicode;
  std::uint8_t mazovia;
};

inline constexpr std::array<PolishLetter, 18> kPolishLetters = {{
    {U'Ą', 0x8F},
    {U'Ć', 0x95},
    {U'Ę', 0x90},
    {U'Ł', 0x9C},
    {U'Ń', 0xA5},
    {U'Ó', 0xA3},
    {U'Ś', 0x98},
    {U'Ż', 0xA1},
    {U'Ź', 0xA0},
    {U'ą', 0x86},
    {U'ć', 0x8D},
    {U'ę', 0x91},
    {U'ł', 0x92},
    {U'ń', 0xA4},
    {U'ó', 0xA2},
    {U'ś', 0x9E},
    {U'ż', 0xA7},
    {U'ź', 0xA6},
}};

// The upper half of code page 437 (bytes 128 to 255).
inline constexpr std::array<char32_t, 128> kCp437High = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

constexpr int UnicodeToMazovia(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (const PolishLetter& p : kPolishLetters)
    if (p.unicode == c) return p.mazovia;
  for (int i = 0; i < 128; ++i) {
    if (kCp437High[static_cast<std::size_t>(i)] != c) continue;
    bool taken = false;
    for (const PolishLetter& p : kPolishLetters) taken = taken || p.mazovia == 0x80 + i;
    if (!taken) return 0x80 + i;
  }
  return -1;
}

// The well-formed UTF-8 sequences: how many continuation bytes follow a lead
// byte, and the range its first continuation byte must lie in (narrower after
// E0, ED, F0 and F4, which rules out overlong forms, surrogates and code
// points past U+10FFFF). Every later continuation byte lies in 80 to BF.
struct Utf8Lead {
  std::uint8_t continuationBytes;  // 0 also for a byte that cannot lead
  std::uint8_t firstLow;
  std::uint8_t firstHigh;
};

inline constexpr std::uint8_t kContinuationLow = 0x80;
inline constexpr std::uint8_t kContinuationHigh = 0xBF;

constexpr Utf8Lead LeadOf(std::uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {1, kContinuationLow, kContinuationHigh};
  if (byte == 0xE0) return {2, 0xA0, kContinuationHigh};
  if (byte == 0xED) return {2, kContinuationLow, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {2, kContinuationLow, kContinuationHigh};
  if (byte == 0xF0) return {3, 0x90, kContinuationHigh};
  if (byte == 0xF4) return {3, kContinuationLow, 0x8F};
  if (byte >= 0xF1 && byte <= 0xF3) return {3, kContinuationLow, kContinuationHigh};
  return {0, 0, 0};
}

// Decodes one well-formed UTF-8 sequence at `s[pos]`, advancing `pos`. -1 on
// anything else (a stray continuation byte, an overlong form, a surrogate, a
// code point past U+10FFFF, a sequence cut short), with `pos` past the
// longest well-formed start of it: at least one byte.
constexpr long DecodeUtf8(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<std::uint8_t>(s[pos++]);
  if (lead < 0x80) return lead;
  const Utf8Lead form = LeadOf(lead);
  if (form.continuationBytes == 0) return -1;
  long c = lead & (0x7F >> (form.continuationBytes + 1));
  std::uint8_t low = form.firstLow;
  std::uint8_t high = form.firstHigh;
  for (int i = 0; i < form.continuationBytes; ++i) {
    if (pos >= s.size()) return -1;
    const auto byte = static_cast<std::uint8_t>(s[pos]);
    if (byte < low || byte > high) return -1;
    ++pos;
    c = (c << 6) | (byte & 0x3F);
    low = kContinuationLow;
    high = kContinuationHigh;
  }
  return c;
}

// A Mazovia text converted from a UTF-8 literal at compile time:
//   constexpr auto kTitle = MAZOVIA("Dziesięć przykazań");
// A character that Mazovia cannot hold stops the build.
template <std::size_t N>
struct MazoviaText {
  char bytes[N] = {};
  std::size_t size = 0;
  constexpr std::string_view View() const { return {bytes, size}; }
  constexpr operator std::string_view() const { return View(); }  // NOLINT
};

template <std::size_t N>
consteval MazoviaText<N> ToMazovia(const char (&utf8)[N]) {
  MazoviaText<N> out;
  const std::string_view s(utf8, N - 1);
  std::size_t pos = 0;
  while (pos < s.size()) {
    const long c = DecodeUtf8(s, pos);
    const int m = c < 0 ? -1 : UnicodeToMazovia(static_cast<char32_t>(c));
    if (m < 0) throw "character that Mazovia cannot hold";  // fails constant evaluation
    out.bytes[out.size++] = static_cast<char>(m);
  }
  return out;
}

}  // namespace code_page

#define MAZOVIA(literal) (::code_page::ToMazovia(literal))
