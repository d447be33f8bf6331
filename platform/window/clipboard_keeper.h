// Ctrl+C's words outliving the window: on X a clipboard lasts only while its
// owner runs, so before the window goes, the desktop's clipboard manager
// (when there is one) is asked to keep them, as the freedesktop.org
// clipboard manager protocol has it, and given a moment at most to take them.
#pragma once

#include <SDL2/SDL_video.h>

void HandClipboardToManager(SDL_Window* window);
