// Whether the desktop says a screen reader is running: what the window's
// speech is on by when no setting says otherwise.
#pragma once

// Asks the accessibility bus (its ScreenReaderEnabled), and where the session
// has none running, the desktop's own setting. False with no session bus.
// Blocks for the bus's answer: for the speech thread only.
bool ScreenReaderOn();
