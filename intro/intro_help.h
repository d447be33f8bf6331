// The intro's answer to --help.
#pragma once

#include "platform/program_help.h"
#include "platform/translation.h"

inline constexpr ProgramHelp kIntroHelp = {
    "",
    TRANSLATABLE("The KWADRYNA intro: the magazine's name turning as a wireframe of dots."),
    TRANSLATABLE("  any key                   the end\n"),
    "",
    "kwadryna-intro(6)",
};
