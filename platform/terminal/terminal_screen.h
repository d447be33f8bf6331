// The screen half's part that the input half calls.
#pragma once

// Redraws the screen if a signal asked for it (resize, resume).
void RedrawIfAsked();
