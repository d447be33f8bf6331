// Kartolist's answer to --help.
#pragma once

#include "platform/program_help.h"
#include "platform/translation.h"

inline constexpr ProgramHelp kKartolistHelp = {
    TRANSLATABLE("[FILE]"),
    TRANSLATABLE("Kartolist shows a text file (list.txt when none is named) sixteen lines a\n"
                 "page."),
    TRANSLATABLE("  Right, +, =               the next page\n"
                 "  Left, -                   the previous page\n"
                 "  Home, End                 the first, the last page\n"
                 "  Esc                       the end\n"),
    "",
    "kwadryna-kartolist(6)",
};
