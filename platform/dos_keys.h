// The keys as DOS hands them to a program: Enter and Esc as their characters,
// an extended key as 0 followed by its scan code. The programs test the scan
// code alone, so typing the capital letter of a scan code acts as its key.
#pragma once

#include <cstdint>

inline constexpr char kEnterKey = 13;
inline constexpr char kEscKey = 27;

// Scan codes of the extended keys the programs know.
enum : std::uint8_t {
  kScanHome = 'G',
  kScanUp = 'H',
  kScanPgUp = 'I',
  kScanLeft = 'K',
  kScanRight = 'M',
  kScanEnd = 'O',
  kScanDown = 'P',
  kScanPgDn = 'Q',
  kScanIns = 'R',
  kScanDel = 'S',
  kScanF1 = ';',  // F1 to F10 are ';' to 'D'
};
