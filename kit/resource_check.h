// The check for the driver and font files, and the text screen shown when one
// is missing; both graphical programs start with them.
#pragma once

// True when the three resource files lie in the current folder.
bool CheckResources();
// Asks for the editorial office and ends the program with 0 once Enter is read.
[[noreturn]] void ShowFileTrouble();
