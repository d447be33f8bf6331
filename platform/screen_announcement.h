// What the platform says when the screen changes, once and briefly, for
// every backend to present (the page's live region, the window's speech),
// handed to it with the frames (backend.h): a new screen's title and its
// current item, the selection when it moves, "strona 3 z 7" when a page
// turns, the new article's title when the article changes.
#pragma once

#include <cstdint>
#include <string>

struct ScreenAnnouncement {
  std::string text;          // UTF-8, Polish as the screens are; one line
  std::uint64_t number = 0;  // counts the run's announcements: 0 none yet
};

// At an idle point, where the program has drawn its screen and tests for
// keys again: compares what the screen says of itself with what was said
// last, and makes the next announcement when something changed.
// `activity_count` is the run's (machine/activity.h): a screen is looked at
// once while nothing happens. False when it was looked at already.
bool NoteSettledScreen(std::uint64_t activity_count);

// The run's last announcement.
const ScreenAnnouncement& LastScreenAnnouncement();

// Nothing said yet: at the start of a run.
void ForgetScreenAnnouncements();

// The next screen is said whole, as a new one is, its count going on: after
// the start keys, whose screens went by unseen and unheard.
void SayNextScreenWhole();
