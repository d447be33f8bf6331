// The letters of the texts as the search compares them: case folded
// away, and a letter's plain form (ż, ź to z; ó to o) for a query typed
// without diacritics. A text's words are its runs of letters and digits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// The small letter of a capital; any other code point as it is.
char32_t SmallLetter(char32_t c);

// A small letter without its diacritic ("ł" gives "l"); any other as it is.
char32_t PlainLetter(char32_t small);

// Letters (of the scripts the code page holds) and digits.
bool IsWordCharacter(char32_t c);

// A typed letter matches a letter of the text when, both small, they are
// the same, or the typed one is the text's letter without its diacritic.
bool LetterMatches(char32_t typed_small, char32_t text_small);

// Whether `typed` (small letters) matches the start of `word` (small letters).
bool BeginsWord(std::u32string_view typed, std::u32string_view word);

// A word of a text: its small letters, and where it stands in the text, in
// bytes of its UTF-8 and in UTF-16 units (what a page's strings count).
struct TextWord {
  std::u32string letters;
  std::size_t byteBegin = 0;
  std::size_t byteEnd = 0;
  std::size_t unitBegin = 0;
  std::size_t unitEnd = 0;
};

// The words of a UTF-8 text; a byte that is not UTF-8 separates words.
std::vector<TextWord> WordsOf(std::string_view utf8);

}  // namespace search
