// Whether the screen is in graphics mode or text mode. The graphics library
// (InitGraph, CloseGraph) and the intro's BIOS mode sets switch through here.
#pragma once

#include <string_view>

// Clears the framebuffer to colour 0, tells the backend (the window opens)
// and traces "graphics on".
void EnterGraphicsMode();
// Tells the backend (the window closes), clears the text screen with the
// cursor at the top left, traces "graphics off" and shows the text screen.
// Which mode it is: platform/machine/screen_mode.h.
void LeaveGraphicsMode();

// The title of the running program (for the window), naming the file it
// shows once one is named.
const char* ProgramTitle();
void SetProgramTitle(const char* title);
// Text mode: RunProgram's start of a run.
void ResetVideoMode();
// Names the file the program shows, in its title from now on: "Kartolist:
// notes.txt", without the file's folders.
void NameShownFile(std::string_view path);
