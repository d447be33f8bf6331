// The setting that names the code page today's text files are read in.
#pragma once

#include <optional>

#include "kit/code_page_conversion.h"

inline constexpr const char* kCodePageSetting = "KWADRYNA_CODEPAGE";

// The code page the setting names; none when it is unset or empty, and none
// with a line for standard error when it names no code page we read.
std::optional<code_page::FileCodePage> CodePageSetting();
