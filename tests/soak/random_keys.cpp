#include "tests/soak/random_keys.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 24> kNamedKeys = {
    "Enter", "Space", "Tab", "Bksp", "Up", "Down", "Left", "Right", "Home", "End", "Ins", "Del",
    "PgUp",  "PgDn",  "F1",  "F2",   "F3", "F4",   "F5",   "F6",    "F7",   "F8",  "F9",  "F10"};

int Below(std::mt19937& rng, int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

// A named key or a printable character; "{" and "}" would open or close a
// burst, so they are left out.
std::string RandomKey(std::mt19937& rng) {
  if (Below(rng, 2) == 0)
    return std::string(kNamedKeys[static_cast<std::size_t>(Below(rng, kNamedKeys.size()))]);
  char c = '{';
  while (c == '{' || c == '}') c = static_cast<char>('!' + Below(rng, 94));
  return std::string(1, c);
}

std::string RandomDigit(std::mt19937& rng) {
  return std::string(1, static_cast<char>('1' + Below(rng, 6)));
}

// "{A B C}": two to six keys delivered together.
std::string RandomBurst(std::mt19937& rng, long& keys, bool with_esc) {
  const int size = 2 + Below(rng, 5);
  std::string burst = "{";
  for (int i = 0; i < size; ++i) burst.append(i ? " " : "").append(RandomKey(rng));
  keys += size;
  if (with_esc) {
    burst += " Esc " + RandomKey(rng);
    keys += 2;
  }
  return burst + "}";
}

}  // namespace

std::string RandomStep(std::mt19937& rng, long& keys) {
  if (Below(rng, 8) == 0) return RandomBurst(rng, keys, false);
  ++keys;
  return RandomKey(rng);
}

KeyScript RandomKeyScript(std::mt19937& rng, long key_count, EscUse esc) {
  KeyScript script;
  while (script.keys < key_count) {
    if (!script.text.empty()) script.text += ' ';
    if (Below(rng, 25) != 0) {
      script.text += RandomStep(rng, script.keys);
    } else if (esc == EscUse::FollowedByDigit) {
      script.text += "Esc " + RandomDigit(rng);
      script.keys += 2;
    } else {
      script.text += RandomBurst(rng, script.keys, true);
    }
  }
  return script;
}

KeyScript WithoutEnter(KeyScript script) {
  for (std::size_t at = script.text.find("Enter"); at != std::string::npos;
       at = script.text.find("Enter", at))
    script.text.replace(at, 5, "Esc");
  return script;
}

long SoakKeysPerProgram() {
  const char* keys = std::getenv("KWADRYNA_SOAK_KEYS");
  const long value = keys ? std::strtol(keys, nullptr, 10) : 0;
  return value > 0 ? value : 20000;
}
