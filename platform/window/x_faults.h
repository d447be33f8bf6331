// Faults of the X connection, which Xlib would answer by ending the process
// on the spot (its message, exit 1, the outputs lost): a window destroyed by
// another client ends the run as a closed one does; any other X error ends
// it with its message; a lost server ends it at once with the outputs
// finished.
#pragma once

#include <SDL2/SDL_video.h>

// Takes over Xlib's answers; before the video starts.
void WatchXFaults();

// Whether an X error since says the window was destroyed, which closes it;
// any other X error ends the run (BackendFailure) with its message.
bool WindowDestroyedByXFault();

// SDL hides a window before destroying it and waits until the server says it
// is unmapped, which a server never says of a window another client has
// destroyed already: the word is put in the queue beforehand, so that the
// wait ends at once either way.
void LetTheWindowGo(SDL_Window* window);
