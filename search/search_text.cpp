#include "search/search_text.h"

#include "platform/code_page.h"

namespace search {

namespace {

// The plain letter of each small letter from U+0100 to U+017F ('.' for none).
constexpr std::u32string_view kPlainOfExtendedA =
    U"aaaaaaccccccccdd"
    U"ddeeeeeeeeeegggg"
    U"gggghhhhiiiiiiii"
    U"ii..jjkk.lllllll"
    U"lllnnnnnnn..oooo"
    U"oo..rrrrrrssssss"
    U"ssttttttuuuuuuuu"
    U"uuuuwwyyyzzzzzzs";

// The plain letter of each small letter from U+00E0 to U+00FF.
constexpr std::u32string_view kPlainOfLatin1 =
    U"aaaaaa.ceeeeiiii"
    U".nooooo.ouuuuy.y";

bool IsLatin1Letter(char32_t c) {
  return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

}  // namespace

char32_t SmallLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  // Latin Extended-A pairs a capital with the small letter after it, an even
  // capital where the pairs start even and an odd one where they start odd.
  const bool even_pairs = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool odd_pairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((even_pairs && c % 2 == 0) || (odd_pairs && c % 2 == 1)) return c + 1;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;  // Greek
  return c;
}

char32_t PlainLetter(char32_t small) {
  char32_t plain = U'.';
  if (small >= 0xE0 && small <= 0xFF) plain = kPlainOfLatin1[small - 0xE0];
  if (small >= 0x100 && small <= 0x17F) plain = kPlainOfExtendedA[small - 0x100];
  return plain == U'.' ? small : plain;
}

bool IsWordCharacter(char32_t c) {
  if ((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  return IsLatin1Letter(c) || (c >= 0x100 && c <= 0x24F) || (c >= 0x370 && c <= 0x3FF);
}

bool LetterMatches(char32_t typed_small, char32_t text_small) {
  return typed_small == text_small || typed_small == PlainLetter(text_small);
}

bool BeginsWord(std::u32string_view typed, std::u32string_view word) {
  if (typed.size() > word.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i)
    if (!LetterMatches(typed[i], word[i])) return false;
  return true;
}

std::vector<TextWord> WordsOf(std::string_view utf8) {
  std::vector<TextWord> words;
  bool in_word = false;
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const long decoded = code_page::DecodeUtf8(utf8, pos);
    const char32_t c = decoded < 0 ? U'\uFFFD' : static_cast<char32_t>(decoded);
    const std::size_t width = c > 0xFFFF ? 2 : 1;
    if (IsWordCharacter(c)) {
      if (!in_word) words.push_back({{}, start, start, units, units});
      TextWord& word = words.back();
      word.letters += SmallLetter(c);
      word.byteEnd = pos;
      word.unitEnd = units + width;
    }
    in_word = IsWordCharacter(c);
    units += width;
  }
  return words;
}

}  // namespace search
