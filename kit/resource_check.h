// The check for the driver and font files, and the text screen shown when one
// is missing; both graphical programs start with them.
#pragma once

// True when the three resource files lie in the current folder.
bool CheckResources();
// Asks for the editorial office; once Enter is read (or the run ends
// without it), names the missing files on standard error and ends the
// program with 2, "file not found".
[[noreturn]] void ShowFileTrouble();
