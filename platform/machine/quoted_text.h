// User text (a setting, a token, a path) as messages quote it: in double
// quotes, shortened, control bytes, marks that turn text around and broken
// UTF-8 escaped, so that a long or hostile value can neither flood standard
// error nor steer the terminal, nor show as something it is not.
#pragma once

#include <string>
#include <string_view>

// The most characters of the text a quote keeps; longer texts end in "…".
inline constexpr std::size_t kQuotedCharacters = 60;

std::string Quoted(std::string_view text);
// The same without the quotes, for a text that stands alone in its message
// (a file name before its cause).
std::string Shortened(std::string_view text);
// The whole text escaped so, for a title.
std::string Escaped(std::string_view text);
