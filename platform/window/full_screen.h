// Full screen with or without a window manager: SDL asks the manager for
// it, and where none runs (a kiosk's or a museum's bare X server) nobody
// answers, so the window then takes the screen's place and size itself.
#pragma once

#include <SDL2/SDL_video.h>

// Once SDL was asked for full screen on the desktop.
void FillScreenWithoutManager(SDL_Window* window);

// Once SDL left full screen: the windowed size, and where there is no
// manager to put it back, centred again.
void BackFromFullScreen(SDL_Window* window, int width, int height);
