// The keys as DOS hands them to a program: Enter and Esc as their characters,
// an extended key as 0 followed by its scan code. The programs test the scan
// code alone, so typing the capital letter of a scan code acts as its key.
// The one table of the keys by name is here: the key script reads these names,
// and the window and the terminal name the keys they type by them.
#pragma once

#include <cstdint>
#include <string_view>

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

struct KeyStroke {
  char ascii = 0;         // 0 for an extended key
  std::uint8_t scan = 0;  // the scan code, read after the 0 of an extended key
};

constexpr KeyStroke CharacterKey(char c) {
  return KeyStroke{c, 0};
}
constexpr KeyStroke ExtendedKey(std::uint8_t scan) {
  return KeyStroke{0, scan};
}
// F1 to F10.
constexpr KeyStroke FunctionKey(int number) {
  return ExtendedKey(static_cast<std::uint8_t>(kScanF1 + number - 1));
}

struct NamedDosKey {
  std::string_view name;
  KeyStroke key;
};

// The keys that are not a printable character of their own, by name.
inline constexpr NamedDosKey kNamedDosKeys[] = {
    {"Enter", CharacterKey(kEnterKey)},
    {"Esc", CharacterKey(kEscKey)},
    {"Space", CharacterKey(' ')},
    {"Tab", CharacterKey('\t')},
    {"Bksp", CharacterKey('\b')},
    {"Up", ExtendedKey(kScanUp)},
    {"Down", ExtendedKey(kScanDown)},
    {"Left", ExtendedKey(kScanLeft)},
    {"Right", ExtendedKey(kScanRight)},
    {"Home", ExtendedKey(kScanHome)},
    {"End", ExtendedKey(kScanEnd)},
    {"Ins", ExtendedKey(kScanIns)},
    {"Del", ExtendedKey(kScanDel)},
    {"PgUp", ExtendedKey(kScanPgUp)},
    {"PgDn", ExtendedKey(kScanPgDn)},
    {"F1", FunctionKey(1)},
    {"F2", FunctionKey(2)},
    {"F3", FunctionKey(3)},
    {"F4", FunctionKey(4)},
    {"F5", FunctionKey(5)},
    {"F6", FunctionKey(6)},
    {"F7", FunctionKey(7)},
    {"F8", FunctionKey(8)},
    {"F9", FunctionKey(9)},
    {"F10", FunctionKey(10)},
};

// The key of that name, or null.
constexpr const KeyStroke* FindDosKey(std::string_view name) {
  for (const NamedDosKey& named : kNamedDosKeys)
    if (named.name == name) return &named.key;
  return nullptr;
}

// The key of a name written in the code: a name not in the table does not compile.
consteval KeyStroke DosKey(std::string_view name) {
  return *FindDosKey(name);
}
