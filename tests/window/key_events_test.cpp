#include "platform/window/key_events.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct PressCase {
  SDL_Keycode key;
  std::uint16_t modifiers;
  bool isKey;
  KeyStroke stroke;
};

TEST(KeyEvents, KeysWithoutTextBecomeDosKeys) {
  const PressCase cases[] = {
      {SDLK_RETURN, 0, true, {13, 0}},
      {SDLK_KP_ENTER, 0, true, {13, 0}},
      {SDLK_ESCAPE, 0, true, {27, 0}},
      {SDLK_BACKSPACE, 0, true, {8, 0}},
      {SDLK_TAB, 0, true, {9, 0}},
      {SDLK_UP, 0, true, {0, 'H'}},
      {SDLK_DOWN, 0, true, {0, 'P'}},
      {SDLK_LEFT, 0, true, {0, 'K'}},
      {SDLK_RIGHT, 0, true, {0, 'M'}},
      {SDLK_HOME, 0, true, {0, 'G'}},
      {SDLK_END, 0, true, {0, 'O'}},
      {SDLK_INSERT, 0, true, {0, 'R'}},
      {SDLK_DELETE, 0, true, {0, 'S'}},
      {SDLK_PAGEUP, 0, true, {0, 'I'}},
      {SDLK_PAGEDOWN, 0, true, {0, 'Q'}},
      {SDLK_F1, 0, true, {0, ';'}},
      {SDLK_F10, 0, true, {0, 'D'}},
      {SDLK_KP_8, 0, true, {0, 'H'}},  // Num Lock off: the keypad's arrows
      {SDLK_KP_3, 0, true, {0, 'Q'}},
      {SDLK_KP_8, KMOD_NUM, false, {}},  // Num Lock on: the digit comes as text
      {SDLK_a, 0, false, {}},
      {SDLK_PLUS, KMOD_SHIFT, false, {}},
      {SDLK_F11, 0, false, {}},
  };
  for (const PressCase& c : cases) {
    KeyStroke stroke{'?', '?'};
    ASSERT_EQ(DosKeyForPress(c.key, c.modifiers, stroke), c.isKey) << SDL_GetKeyName(c.key);
    if (!c.isKey) continue;
    EXPECT_EQ(stroke.ascii, c.stroke.ascii) << SDL_GetKeyName(c.key);
    EXPECT_EQ(stroke.scan, c.stroke.scan) << SDL_GetKeyName(c.key);
  }
}

TEST(KeyEvents, AltEnterF11F12CtrlCtrlCAndCtrlFBelongToTheWindow) {
  EXPECT_EQ(WindowKeyFor(SDLK_RETURN, KMOD_LALT), WindowKey::ToggleFullscreen);
  EXPECT_EQ(WindowKeyFor(SDLK_KP_ENTER, KMOD_RALT), WindowKey::ToggleFullscreen);
  EXPECT_EQ(WindowKeyFor(SDLK_F12, 0), WindowKey::Screenshot);
  EXPECT_EQ(WindowKeyFor(SDLK_RETURN, 0), WindowKey::None);
  EXPECT_EQ(WindowKeyFor(SDLK_RETURN, KMOD_CTRL), WindowKey::None);
  EXPECT_EQ(WindowKeyFor(SDLK_c, KMOD_LCTRL), WindowKey::Copy);
  EXPECT_EQ(WindowKeyFor(SDLK_c, KMOD_RCTRL | KMOD_SHIFT), WindowKey::Copy);
  EXPECT_EQ(WindowKeyFor(SDLK_f, KMOD_LCTRL), WindowKey::Find);
  EXPECT_EQ(WindowKeyFor(SDLK_f, KMOD_NONE), WindowKey::None);
  EXPECT_EQ(WindowKeyFor(SDLK_f, KMOD_LCTRL | KMOD_LALT), WindowKey::None);
  EXPECT_EQ(WindowKeyFor(SDLK_c, 0), WindowKey::None);
  EXPECT_EQ(WindowKeyFor(SDLK_c, KMOD_LCTRL | KMOD_LALT), WindowKey::None);
  EXPECT_EQ(WindowKeyFor(SDLK_F11, 0), WindowKey::ReadScreen);
  EXPECT_EQ(WindowKeyFor(SDLK_LCTRL, KMOD_LCTRL), WindowKey::StopSpeech);
  EXPECT_EQ(WindowKeyFor(SDLK_RCTRL, 0), WindowKey::StopSpeech);
}

}  // namespace
