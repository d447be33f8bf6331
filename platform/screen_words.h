// The words the screen shows: every text the graphics library, the kit and
// the intro's BIOS draw, kept with its box and colour until something else
// is drawn over it, and in text mode the text screen's rows. They serve
// copying, the page's screen-reader regions, the announcements and the key
// script's text:NAME.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_keys.h"
#include "platform/picture.h"  // TextBox

// Enough for the busiest screen (a page of twenty lines and its frame, the
// menu's two dozen labels) with room to spare; past it the oldest goes.
inline constexpr int kMaxScreenTexts = 96;
inline constexpr int kMaxScreenTextBytes = 255;

struct ScreenText {
  TextBox box;  // the ink's box: blanks at either end are not kept
  std::uint8_t colour = 0;
  std::uint8_t size = 0;
  char mazovia[kMaxScreenTextBytes] = {};
  std::string_view View() const { return {mazovia, size}; }
};

// The box of a text of fixed-pitch cells from (left, top) without the blank
// cells at either end.
TextBox FixedPitchInkBox(int left, int top, int cell_width, int cell_height, std::string_view mazovia);

// A text drawn now, in its ink box: it replaces every kept text whose box it
// overlaps. Blanks at either end are dropped; a blank text, or one wholly
// off the screen, changes nothing.
void KeepScreenText(TextBox box, std::uint8_t colour, std::string_view mazovia);

// The kit draws one text character by character: from the beginning to the
// end the library's own texts are not kept and its pixels forget nothing;
// the end keeps the whole text.
void BeginOneScreenText();
void EndOneScreenText(TextBox box, std::uint8_t colour, std::string_view mazovia);

// Other drawing (a line, a pixel, a display-memory store) over a kept text's
// box forgets the text. A sloped line counts with the box around it.
void ForgetScreenTextsOnLine(int x1, int y1, int x2, int y2);
void ForgetScreenTextsIn(TextBox box);

// No texts and no parts: at the start of a run and when a video mode begins
// or ends.
void ForgetScreenWords();

// The kept texts, oldest first.
std::span<const ScreenText> ScreenTexts();

// A pointer area as a control: activating it types its keys, as a tap does.
struct ScreenControl {
  std::string name;  // UTF-8, as the screen names it; empty: it has no name
  std::vector<KeyStroke> keys;
  bool selected = false;
  TextBox box;
};

// The screen's words as a reader takes them (platform/screen_parts.h says
// how a screen declares its parts), UTF-8, one text a line, each ending in
// "\n". A pointer area with a name is said by its name in place of the
// texts inside it; the selected item's lines begin with "> ". In text mode
// the text screen's rows that hold anything, trailing blanks trimmed, are
// the main content.
struct ScreenWords {
  std::string main;                     // the main content; an empty line between an article's paragraphs
  std::string fixed;                    // masthead, key help, "strona X z Y", credits
  std::string title;                    // the screen's declared title; empty: none declared
  std::string current;                  // the selected item's words; empty: none selected
  std::string page;                     // "strona X z Y"; empty: no page number shown
  std::vector<ScreenControl> controls;  // every pointer area with keys, as declared
};
ScreenWords CurrentScreenWords();

// The main content, then (after an empty line) the fixed parts: what
// text:NAME writes and Ctrl+C copies.
std::string WordsText(const ScreenWords& words);
std::string ScreenWordsText();
