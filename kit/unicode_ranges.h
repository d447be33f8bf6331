// What the Unicode database says of a code point, as far as telling a text
// of today from bytes that only happen to be well-formed UTF-8 needs:
// whether a text may hold it, and whether it is a combining mark.
#pragma once

namespace code_page {

// Assigned, neither a private-use code point nor a C1 control (nor a
// surrogate or a noncharacter); every code point below 128.
bool IsTextCodePoint(char32_t c);

// A mark that combines with the character before it (general category M).
bool IsCombiningMark(char32_t c);

}  // namespace code_page
