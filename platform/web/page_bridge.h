// What the web backend asks of the page around the program (Module.page,
// site/page_program.js): its clock, its keys, its canvas and its speaker, and
// the waits that give the browser back its thread.
#pragma once

#include <cstdint>

#include "platform/backend.h"

// The page's clock, in ms (performance.now).
double PageNowMs();

// Tells the page the run's settings: the whole scale of the picture (0: the
// largest that fits) and whether the speaker sounds.
void PageBegin(int scale, bool sound);

// The next key typed on the page: a DOS key, or a character as text; false
// when none waits.
bool PageTakeKey(InputEvent& event);

// The next thing a pointer did on the picture, in picture pixels, at ms of
// the page's clock; false when none waits.
bool PageTakePointer(InputEvent& event);

// Suspends the program until the page's clock reaches until_ms (never, when
// negative), or sooner when wake_on_key is set and a key is typed or a
// pointer acts on the picture.
void PageWait(double until_ms, bool wake_on_key);

// Whether the page asks the program to end now, as if the page were closed
// (to start it again on another file).
bool PageEndAsked();

// At a refresh, before the program makes its next picture: suspends it while
// the page is hidden (or, on a page that asks for reduced motion, until the
// user lets it play), so that no picture is made that nobody sees.
void PageWaitUntilShown();

// Hands the page a 640×480 RGBA picture to show at its next animation frame,
// changed only in the box `changed`. The page copies that before it returns.
void PageShowPicture(const std::uint32_t* rgba, const PictureRect& changed);

// A change of the speaker at page time at_ms: a tone of freq_hz, 0 silence.
void PageSpeaker(std::uint16_t freq_hz, double at_ms);

// With each new picture: the screen's words (platform/screen_words.h) as
// UTF-8, its main content and its fixed parts apart; its controls, one a
// line, each its index among the frame's controls, then "*" for the
// selected one or " ", then its name; and the run's keys as a script for a
// link to this screen (platform/run_keys.h), null when they make none.
void PageWords(const char* main, const char* fixed, const char* controls, const char* link_keys);

// Each new announcement of the screen (platform/screen_announcement.h), UTF-8,
// for the page's polite live region.
void PageAnnounce(const char* utf8);

// The program has come to an idle point with the picture handed over: the
// page's tests may look now.
void PageIdlePoint();
