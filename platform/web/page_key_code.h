// How the page hands the program a key: a typed character as its Unicode code
// point, a DOS key as kPageDosKey + ascii + 256 × scan code. The page's codes
// of the named keys are made from platform/dos_keys.h at build time
// (page_dos_keys.cpp).
#pragma once

#include "platform/dos_keys.h"

inline constexpr int kPageDosKey = 0x1000000;

constexpr int PageKeyCode(KeyStroke key) {
  return kPageDosKey + static_cast<unsigned char>(key.ascii) + 256 * key.scan;
}
