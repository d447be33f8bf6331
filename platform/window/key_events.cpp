#include "platform/window/key_events.h"

#include "platform/codepage.h"

namespace {

struct KeyName {
  SDL_Keycode key;
  KeyStroke stroke;
};

constexpr KeyStroke Extended(std::uint8_t scan) {
  return KeyStroke{0, scan};
}

constexpr KeyName kPressKeys[] = {
    {SDLK_RETURN, {13, 0}},
    {SDLK_KP_ENTER, {13, 0}},
    {SDLK_ESCAPE, {27, 0}},
    {SDLK_BACKSPACE, {8, 0}},
    {SDLK_TAB, {9, 0}},
    {SDLK_UP, Extended(kScanUp)},
    {SDLK_DOWN, Extended(kScanDown)},
    {SDLK_LEFT, Extended(kScanLeft)},
    {SDLK_RIGHT, Extended(kScanRight)},
    {SDLK_HOME, Extended(kScanHome)},
    {SDLK_END, Extended(kScanEnd)},
    {SDLK_INSERT, Extended(kScanIns)},
    {SDLK_DELETE, Extended(kScanDel)},
    {SDLK_PAGEUP, Extended(kScanPgUp)},
    {SDLK_PAGEDOWN, Extended(kScanPgDn)},
};

// The keypad's second meaning, with Num Lock off.
constexpr KeyName kKeypadKeys[] = {
    {SDLK_KP_8, Extended(kScanUp)},    {SDLK_KP_2, Extended(kScanDown)},     {SDLK_KP_4, Extended(kScanLeft)},
    {SDLK_KP_6, Extended(kScanRight)}, {SDLK_KP_7, Extended(kScanHome)},     {SDLK_KP_1, Extended(kScanEnd)},
    {SDLK_KP_0, Extended(kScanIns)},   {SDLK_KP_PERIOD, Extended(kScanDel)}, {SDLK_KP_9, Extended(kScanPgUp)},
    {SDLK_KP_3, Extended(kScanPgDn)},
};

template <std::size_t N>
bool Find(const KeyName (&table)[N], SDL_Keycode key, KeyStroke& stroke) {
  for (const KeyName& entry : table) {
    if (entry.key != key) continue;
    stroke = entry.stroke;
    return true;
  }
  return false;
}

}  // namespace

WindowKey WindowKeyFor(SDL_Keycode key, std::uint16_t modifiers) {
  if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT))
    return WindowKey::ToggleFullscreen;
  if (key == SDLK_F12) return WindowKey::Screenshot;
  if (key == SDLK_c && (modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT)) return WindowKey::Copy;
  return WindowKey::None;
}

bool DosKeyForPress(SDL_Keycode key, std::uint16_t modifiers, KeyStroke& stroke) {
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    stroke = Extended(static_cast<std::uint8_t>(kScanF1 + (key - SDLK_F1)));
    return true;
  }
  if (!(modifiers & KMOD_NUM) && Find(kKeypadKeys, key, stroke)) return true;
  return Find(kPressKeys, key, stroke);
}

int DosKeysForText(std::string_view utf8, KeyStroke (&strokes)[kMaxTextKeys]) {
  int count = 0;
  std::size_t pos = 0;
  while (pos < utf8.size() && count < kMaxTextKeys) {
    const long c = codepage::DecodeUtf8(utf8, pos);
    if (c < 0x20 || c == 0x7F) continue;  // a bad sequence or a control character
    const int mazovia = codepage::UnicodeToMazovia(static_cast<char32_t>(c));
    if (mazovia < 0) continue;
    strokes[count++] = KeyStroke{static_cast<char>(mazovia), 0};
  }
  return count;
}
