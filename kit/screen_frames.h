// The panels that frame the screens of both graphical programs: the reader's
// main menu draws them once for every later screen, Kartolist's page screen
// draws the same seven.
#pragma once

#include "kit/panels.h"

inline constexpr BevelFrame kScreenFrames[] = {
    {20, 10, 190, 60, true},    // the magazine's name and "MAGAZINE"
    {215, 10, 405, 22, false},  // the issue line; Kartolist's title line
    {215, 36, 405, 34, true},   // the key help
    {20, 76, 600, 20, false},   // the reader's header bar; Kartolist's editorial address
    {10, 450, 30, 20, false},   // the page number
    {600, 450, 30, 20, false},  // the page count
    {42, 450, 556, 20, false},  // the bottom bar: the publisher's or the programming credit
};
