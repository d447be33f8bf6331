// What a text of today shows where the 1994 font has no such character: the
// nearest one it has. Dashes become "-", quotation marks '"' and "'", an
// ellipsis "...", the euro sign "EUR", a Latin letter its letter without the
// accent.
#pragma once

#include <optional>
#include <string_view>

namespace code_page {

// The Mazovia text that stands for `c`: one or a few characters, or none at
// all for a character that shows nothing (a zero-width space, a soft hyphen).
// No value when nothing near enough stands for it.
std::optional<std::string_view> NearestInMazovia(char32_t c);

}  // namespace code_page
