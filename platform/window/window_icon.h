// The window's icon: the PNG file the setting KWADRYNA_ICON names (the
// launchers name the installed icon), else one drawn at run time, a "K" of
// the PC font in yellow on the blue of the programs' backgrounds, framed in
// light grey.
#pragma once

#include <SDL2/SDL_video.h>

// A file that cannot be read is said on standard error and the drawn icon
// shown.
void SetWindowIcon(SDL_Window* window);
