#include "platform/window/key_events.h"

namespace {

struct KeyName {
  SDL_Keycode key;
  KeyStroke stroke;
};

constexpr KeyName kPressKeys[] = {
    {SDLK_RETURN, DosKey("Enter")},   {SDLK_KP_ENTER, DosKey("Enter")}, {SDLK_ESCAPE, DosKey("Esc")},
    {SDLK_BACKSPACE, DosKey("Bksp")}, {SDLK_TAB, DosKey("Tab")},        {SDLK_UP, DosKey("Up")},
    {SDLK_DOWN, DosKey("Down")},      {SDLK_LEFT, DosKey("Left")},      {SDLK_RIGHT, DosKey("Right")},
    {SDLK_HOME, DosKey("Home")},      {SDLK_END, DosKey("End")},        {SDLK_INSERT, DosKey("Ins")},
    {SDLK_DELETE, DosKey("Del")},     {SDLK_PAGEUP, DosKey("PgUp")},    {SDLK_PAGEDOWN, DosKey("PgDn")},
};

// The keypad's second meaning, with Num Lock off.
constexpr KeyName kKeypadKeys[] = {
    {SDLK_KP_8, DosKey("Up")},    {SDLK_KP_2, DosKey("Down")},     {SDLK_KP_4, DosKey("Left")},
    {SDLK_KP_6, DosKey("Right")}, {SDLK_KP_7, DosKey("Home")},     {SDLK_KP_1, DosKey("End")},
    {SDLK_KP_0, DosKey("Ins")},   {SDLK_KP_PERIOD, DosKey("Del")}, {SDLK_KP_9, DosKey("PgUp")},
    {SDLK_KP_3, DosKey("PgDn")},
};

struct FindKeyName {
  SDL_Keycode key;
  FindLineKey findKey;
};

// The find line's keys (the keypad's digits type text there).
constexpr FindKeyName kFindLineKeys[] = {
    {SDLK_BACKSPACE, FindLineKey::Erase}, {SDLK_UP, FindLineKey::Up},
    {SDLK_DOWN, FindLineKey::Down},       {SDLK_RETURN, FindLineKey::Enter},
    {SDLK_KP_ENTER, FindLineKey::Enter},  {SDLK_ESCAPE, FindLineKey::Esc},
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
  if (key == SDLK_F11) return WindowKey::ReadScreen;
  if (key == SDLK_LCTRL || key == SDLK_RCTRL) return WindowKey::StopSpeech;
  if (key == SDLK_c && (modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT)) return WindowKey::Copy;
  if (key == SDLK_f && (modifiers & KMOD_CTRL) && !(modifiers & KMOD_ALT)) return WindowKey::Find;
  return WindowKey::None;
}

bool DosKeyForPress(SDL_Keycode key, std::uint16_t modifiers, KeyStroke& stroke) {
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    stroke = FunctionKey(1 + static_cast<int>(key - SDLK_F1));
    return true;
  }
  if (!(modifiers & KMOD_NUM) && Find(kKeypadKeys, key, stroke)) return true;
  return Find(kPressKeys, key, stroke);
}

bool FindLineKeyForPress(SDL_Keycode key, FindLineKey& find_key) {
  for (const FindKeyName& entry : kFindLineKeys) {
    if (entry.key != key) continue;
    find_key = entry.findKey;
    return true;
  }
  return false;
}
