// SDL keyboard events as DOS keys: keys that type no text (Enter, Esc, the
// arrows, F1–F10 …) from key presses, characters from the text the keyboard
// layout produced, in Mazovia.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <string_view>

#include "platform/keyboard.h"

// What a key press asks of the window itself; such keys never reach the program.
// Copy (Ctrl+C) puts the screen's words on the clipboard; ReadScreen (F11)
// says them, StopSpeech (Ctrl) stops speech.
enum class WindowKey { None, ToggleFullscreen, Screenshot, Copy, ReadScreen, StopSpeech };

WindowKey WindowKeyFor(SDL_Keycode key, std::uint16_t modifiers);

// The DOS key for a key press that types no text; false for every other key
// (its character arrives as text input).
bool DosKeyForPress(SDL_Keycode key, std::uint16_t modifiers, KeyStroke& stroke);

inline constexpr int kMaxTextKeys = 32;  // the size of SDL's text input event

// The keys for a piece of typed UTF-8 text: characters that Mazovia cannot
// hold, and control characters, are dropped. Returns the number written.
int DosKeysForText(std::string_view utf8, KeyStroke (&strokes)[kMaxTextKeys]);
