// Everything a program does that could be seen, heard or read back — a tone
// changed, a port read, a file touched, a key taken, the text screen written,
// and (looked at by each key test) the picture changed — counts once here.
// Two empty key tests that see the same count prove the program is only
// waiting, so the backend may block instead of polling.
#pragma once

#include <cstdint>

void CountActivity();
std::uint64_t ActivityCount();
