// The picture last handed to the backend, kept as it was, and what changed
// since: of the screen, what drawing marked (a redraw of the same thing not
// counted); of each row taken anew, the columns that differ.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/framebuffer.h"

struct ShownPicture {
  std::unique_ptr<Framebuffer> pixels = std::make_unique<Framebuffer>();
  RowColumns changedColumns{};  // of each row last taken, the columns that changed
};

// Whether the screen's marked rows differ from the picture shown; the marks
// of a redraw that changed nothing are forgotten.
bool ScreenChangedSinceShown(const ShownPicture& shown);

// `picture` (the screen, or a text picture) is shown now: its rows marked
// since are taken as shown, each with the columns that changed, or, when
// `whole`, all of it with every column; the screen's marks are forgotten.
// Returns the rows taken.
ScreenRows TakeAsShown(ShownPicture& shown, const Framebuffer& picture, bool whole);

// The columns where two picture rows differ, whole groups of eight; none when
// they are the same. Only the groups that hold some of `within` are looked at.
SourceColumns ChangedColumns(const std::uint8_t* before, const std::uint8_t* after,
                             SourceColumns within = SourceColumns{});
