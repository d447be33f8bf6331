// The window's icon: the picture WindowIcon (backend.h) makes of the
// setting KWADRYNA_ICON, which the launchers point at the installed icon.
#pragma once

#include <SDL2/SDL_video.h>

#include "platform/backend.h"

void SetWindowIcon(SDL_Window* window, IconPicture icon);
