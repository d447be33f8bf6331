// The words the screen shows: every text the graphics library, the kit and
// the intro's BIOS draw, kept with its box and colour until something else
// is drawn over it, and in text mode the text screen's rows. They serve
// copying, the page's screen-reader regions and the key script's text:NAME.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

// No texts: at the start of a run and when a video mode begins or ends.
void ForgetScreenWords();

// The kept texts, oldest first.
std::span<const ScreenText> ScreenTexts();

// The words in reading order as UTF-8, one text a line, each ending in "\n":
// top to bottom, those beside each other left to right. A pointer area with
// a name is said by its name in place of the texts inside it; the screen's
// selected item's lines begin with "> ". In text mode the text screen's rows
// that hold anything, trailing blanks trimmed.
std::string ScreenWordsText();
