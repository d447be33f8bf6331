// The reader's answer to --help.
#pragma once

#include "platform/program_help.h"
#include "platform/translation.h"

inline constexpr ProgramHelp kReaderHelp = {
    TRANSLATABLE("[ACCESS-CODE]"),
    TRANSLATABLE("KWADRYNA, issue 1 of the Polish disk magazine of 1994. The access code opens\n"
                 "the hidden section."),
    TRANSLATABLE("  arrows, 1-6, Enter        the main menu: choose and open a section\n"
                 "  Up, Down, 1-9, Enter      a section's index: choose and read an article\n"
                 "  Left, Right, 1-9, 0       an article's pages; Up, Down: the next article\n"
                 "  Esc                       back; in the main menu, the end\n"),
    TRANSLATABLE("  KWADRYNA_ACCESS_CODE=CODE replaces the issue's access code\n"),
    "kwadryna(6)",
};
