// Faults of the X connection, which Xlib would answer by ending the process
// on the spot (its message, exit 1, the outputs lost): a window destroyed by
// another client ends the run as a closed one does; any other X error ends
// it with its message; a lost server ends it at once with the outputs
// finished.
#pragma once

// Takes over Xlib's answers; before the video starts.
void WatchXFaults();

// Ends the run (ProgramEnd) when an X error has come since.
void EndRunIfXFault();
