// Whether the screen is in graphics mode or in text mode, for what treats
// the two apart (the screen's words, snapshots, the text path). The mode
// changes through platform/video_mode.h.
#pragma once

bool InGraphicsMode();
void NoteGraphicsMode(bool on);
