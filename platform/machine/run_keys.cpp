#include "platform/run_keys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/framebuffer.h"
#include "platform/key_script.h"
#include "platform/machine/screen_mode.h"
#include "platform/text_screen.h"

namespace {

std::array<KeyStroke, kMaxStartKeys> g_keys;
std::size_t g_count = 0;
bool g_unscripted = false;  // a key past the table or without a token came

// The screens shown on the way the keys took, each with how many of them
// led there (rising): the way back to each is the keys' beginning.
struct ScreenOnTheWay {
  std::uint64_t screen = 0;
  std::size_t keys = 0;
};
std::array<ScreenOnTheWay, kMaxStartKeys + 1> g_way;
std::size_t g_way_count = 0;

// FNV-1a's step over eight bytes at a time, turned, the last few one by
// one: a screen's number in a twentieth of a millisecond.
std::uint64_t Hash(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash) {
  constexpr std::uint64_t kPrime = 0x100000001B3u;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    hash = std::rotl((hash ^ word) * kPrime, 31);  // the high bits stirred down
  }
  for (; i < size; ++i) hash = (hash ^ bytes[i]) * kPrime;
  return hash;
}

}  // namespace

void NoteRunKey(KeyStroke key) {
  std::string token;
  if (g_count == g_keys.size() || !KeyToken(key, token)) {
    g_unscripted = true;
    return;
  }
  g_keys[g_count++] = key;
}

void ForgetRunKeys() {
  g_count = 0;
  g_unscripted = false;
  g_way_count = 0;
}

void NoteRunScreen(std::uint64_t screen) {
  const auto end = g_way.begin() + static_cast<std::ptrdiff_t>(g_way_count);
  const auto seen =
      std::find_if(g_way.begin(), end, [screen](const ScreenOnTheWay& s) { return s.screen == screen; });
  if (seen != end) {
    // Back where the keys were once: the loop since is forgotten.
    g_count = seen->keys;
    g_unscripted = false;
    g_way_count = static_cast<std::size_t>(seen - g_way.begin()) + 1;
    return;
  }
  if (g_unscripted) return;
  // A screen that changed with no key since (a timer, an animation) is the
  // one those keys lead to now.
  if (g_way_count > 0 && g_way[g_way_count - 1].keys == g_count) --g_way_count;
  if (g_way_count < g_way.size()) g_way[g_way_count++] = {screen, g_count};
}

std::uint64_t ShownScreenNumber() {
  constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325u;
  if (InGraphicsMode()) return Hash(Screen().data(), Screen().size(), kFnvOffset);
  std::uint64_t hash = Hash(Text().cells[0].data(), kTextColumns * kTextRows, kFnvOffset ^ 1);
  const std::uint8_t cursor[2] = {static_cast<std::uint8_t>(Text().cursorColumn),
                                  static_cast<std::uint8_t>(Text().cursorRow)};
  return Hash(cursor, 2, hash);
}

bool RunKeysScript(std::string& script) {
  script.clear();
  if (g_unscripted) return false;
  std::string token;
  for (std::size_t i = 0; i < g_count; ++i) {
    KeyToken(g_keys[i], token);
    script += (i > 0 ? " " : "") + token;
  }
  return true;
}
