// What the input a backend posts (PostEvent, backend.h) means, decided once
// for every backend: a key into the keyboard, queued while the keyboard is
// full; text as the keys of its characters in Mazovia; a pointer's strokes
// through the pointer rule (pointer_input.h); Close and a file dropped on a
// program that takes one ending the run; a start again in place.
#pragma once

#include <optional>
#include <string>

// A run begins: nothing posted yet. `takes_dropped_files`: a file dropped on
// it starts the program again on that file (program.h's TakeDroppedFiles).
void BeginPostedInput(bool takes_dropped_files);

// Moves posted keys into the keyboard, as many as it takes.
void MovePostedKeys();

// Whether the run is to end: closed, or a file dropped on it.
bool RunEnding();

// The file dropped on the run, to start the program again on; once.
std::optional<std::string> TakeDroppedFile();

// Whether the run ends to start the program again in its backend, and the
// start keys it starts with; once.
bool StartingAgain();
std::optional<std::string> TakeStartAgainKeys();
