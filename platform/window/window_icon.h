// The window's icon, from the PNG file the setting KWADRYNA_ICON names (the
// launchers name the installed icon).
#pragma once

struct SDL_Window;

// Sets it when the setting is there; a file that cannot be read is said on
// standard error and the window keeps the desktop's default icon.
void ShowWindowIcon(SDL_Window* window);
