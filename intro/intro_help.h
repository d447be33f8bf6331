// The intro's answer to --help.
#pragma once

#include "platform/program_help.h"

inline constexpr ProgramHelp kIntroHelp = {
    "",
    "The KWADRYNA intro: the magazine's name turning as a wireframe of dots.",
    "  any key                   the end\n",
    "",
    "kwadryna-intro(6)",
};
