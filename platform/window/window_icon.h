// The window's icon, drawn at run time: a "K" of the PC font in yellow on
// the blue of the programs' backgrounds, framed in light grey.
#pragma once

#include <SDL2/SDL_video.h>

void SetWindowIcon(SDL_Window* window);
