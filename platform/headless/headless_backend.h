// The headless backend's one setting beside its factory (backends.h): a
// headless run shows nothing, and hands no frames, unless a caller in this
// process watches them (the tests of what the screens say as they change).
#pragma once

#include "platform/backend.h"

using FrameWatcher = void (*)(const Frame& frame);

// From the next headless run on, each frame the run would hand a backend
// that shows it is handed to `watcher`; null: none is made.
void WatchHeadlessFrames(FrameWatcher watcher);
