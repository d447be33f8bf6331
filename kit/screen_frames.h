// The panels that frame the screens of both graphical programs: the reader's
// main menu draws them once for every later screen, Kartolist's page screen
// draws the same seven.
#pragma once

#include "kit/panels.h"
#include "platform/screen_parts.h"

inline constexpr BevelFrame kScreenFrames[] = {
    {20, 10, 190, 60, true},    // the magazine's name and "MAGAZINE"
    {215, 10, 405, 22, false},  // the issue line; Kartolist's title line
    {215, 36, 405, 34, true},   // the key help
    {20, 76, 600, 20, false},   // the reader's header bar; Kartolist's editorial address
    {10, 450, 30, 20, false},   // the page number
    {600, 450, 30, 20, false},  // the page count
    {42, 450, 556, 20, false},  // the bottom bar: the publisher's or the programming credit
};

// A part of the screen's words over a frame.
constexpr ScreenPart PartOver(const BevelFrame& frame, PartRole role, bool title = false) {
  return {frame.x,
          frame.y,
          static_cast<std::int16_t>(frame.x + frame.width),
          static_cast<std::int16_t>(frame.y + frame.height),
          role,
          title};
}

inline constexpr ScreenPart kMastheadPart = PartOver(kScreenFrames[0], PartRole::Fixed);
inline constexpr ScreenPart kHeaderBarPart = PartOver(kScreenFrames[3], PartRole::Fixed);

// The frames' words, fixed parts read after a screen's own: the masthead,
// the issue or title line, the key help, the header bar, the page number
// with the page count, the bottom bar.
inline constexpr ScreenPart kFrameParts[] = {
    kMastheadPart,
    PartOver(kScreenFrames[1], PartRole::Fixed),
    PartOver(kScreenFrames[2], PartRole::Fixed),
    kHeaderBarPart,
    PartOver(kScreenFrames[4], PartRole::PageNumber),
    PartOver(kScreenFrames[5], PartRole::PageCount),
    PartOver(kScreenFrames[6], PartRole::Fixed),
};
