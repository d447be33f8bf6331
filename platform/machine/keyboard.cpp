#include "platform/keyboard.h"

#include "platform/machine/activity.h"
#include "platform/run_keys.h"

namespace {

KeyStroke g_keys[kKeyboardCapacity];
int g_head = 0;
int g_count = 0;
// The scan code still owed after the 0 of an extended key.
bool g_scan_pending = false;
std::uint8_t g_pending_scan = 0;

}  // namespace

bool PushKey(KeyStroke key) {
  if (g_count == kKeyboardCapacity) return false;
  g_keys[(g_head + g_count) % kKeyboardCapacity] = key;
  ++g_count;
  NoteRunKey(key);
  return true;
}

bool KeyWaiting() {
  return g_scan_pending || g_count > 0;
}

char PopKeyCharacter() {
  CountActivity();
  if (g_scan_pending) {
    g_scan_pending = false;
    return static_cast<char>(g_pending_scan);
  }
  if (g_count == 0) return 0;
  const KeyStroke key = g_keys[g_head];
  g_head = (g_head + 1) % kKeyboardCapacity;
  --g_count;
  if (key.ascii == 0) {
    g_scan_pending = true;
    g_pending_scan = key.scan;
  }
  return key.ascii;
}

void ClearKeyboard() {
  g_head = 0;
  g_count = 0;
  g_scan_pending = false;
  ForgetRunKeys();
}

int FreeKeySlots() {
  return kKeyboardCapacity - g_count;
}
