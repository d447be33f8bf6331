#include "platform/run_keys.h"

#include <array>

#include "platform/key_script.h"

namespace {

std::array<KeyStroke, kMaxStartKeys> g_keys;
std::size_t g_count = 0;
bool g_unscripted = false;  // a key past the table or without a token came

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
