// The screen's words as speech says them.
#pragma once

#include <string>
#include <string_view>

// `words` as the screen's words come (one text a line, the selected item's
// line beginning "> "): the same lines, the selected one said as selected,
// box drawing and other ornament left out, and lines of nothing else
// dropped. Empty when nothing is left to say.
std::string SpokenWords(std::string_view words);
