// The frame the backend is handed (backend.h), made from the machine as it
// is now: the screen, or the text screen drawn in the VGA font; what changed
// since the frame handed before; the screen's words and the run's keys, read
// again only when the picture changed; the last announcement; the title.
#pragma once

#include "platform/backend.h"

// A run begins: the next frame is whole.
void ForgetHandedFrames();

// The text screen changed: drawn again for the next frame.
void MarkTextScreenChanged();

// The frame now: the screen's in graphics mode; in text mode the text
// screen's when `text_shown` (the backend shows text screens), else none.
const Frame& NextFrame(bool graphics, bool text_shown);
