// SDL key presses as DOS keys: keys that type no text (Enter, Esc, the
// arrows, F1–F10 …); characters come as the text the keyboard layout
// produced, which the window posts as it is.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <cstdint>

#include "platform/dos_keys.h"
#include "platform/window/find_line.h"

// What a key press asks of the window itself; such keys never reach the program.
// Copy (Ctrl+C) puts the screen's words on the clipboard; ReadScreen (F11)
// says them, StopSpeech (Ctrl) stops speech; Find (Ctrl+F) opens the find line.
enum class WindowKey { None, ToggleFullscreen, Screenshot, Copy, ReadScreen, StopSpeech, Find };

WindowKey WindowKeyFor(SDL_Keycode key, std::uint16_t modifiers);

// The DOS key for a key press that types no text; false for every other key
// (its character arrives as text input).
bool DosKeyForPress(SDL_Keycode key, std::uint16_t modifiers, KeyStroke& stroke);

// The find line's key for a key press; false for one it takes no notice of
// (its characters arrive as text input).
bool FindLineKeyForPress(SDL_Keycode key, FindLineKey& find_key);
