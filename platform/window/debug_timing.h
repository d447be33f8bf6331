// Time stamps for measuring window runs from outside: with
// KWADRYNA_DEBUG_TIMING=1 the backend says on standard error when a key came
// and when a frame was shown, on the wall clock.
#pragma once

// Whether the setting asks for them.
bool DebugTimingWanted();
// Writes "kwadryna-timing <event> <microseconds since the epoch>".
void StampTiming(const char* event);
// A frame shown: the same, then the number of pixels sent to the display.
void StampFrame(const char* event, long long pixels_sent);
