// The screen both graphical programs draw into: 640×480 palette indices
// (picture.h), shown by whichever backend runs.
#pragma once

#include "platform/picture.h"

// The one screen of the machine (graphics library and intro's VGA alike).
Framebuffer& Screen();

// Whoever writes into the screen marks where a pixel changed: a backend
// shows the picture only when it changed, a redraw that changes nothing
// keeps no one awake, and only what was marked is compared and copied on.
// Columns first to last of one row, or whole rows.
void MarkScreenChanged(int row, int first_column, int last_column);
void MarkScreenRowsChanged(int first_row, int last_row);

// The rows marked since the picture was last handed to the backend
// (core/shown_picture.h), and of each the columns marked (none outside them).
ScreenRows ChangedScreenRows();
SourceColumns MarkedScreenColumns(int row);
bool ScreenChanged();
// Called once the picture as it is now has been handed over, or found the
// same as the one handed over.
void ForgetScreenChanges();
// Whether what is marked of the screen equals `picture` there: a redraw of
// the same thing marks it but changes nothing.
bool MarkedRowsEqual(const Framebuffer& picture);

// Whether the picture differs from what it was at the last call, drawn over
// and back counting as no change (for the key tests' idle rule).
bool ScreenMovedOn();
