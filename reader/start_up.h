// The magazine's start and end.
#pragma once

// The whole program: resource check, graphics, catalogue, access code, main
// menu, shut-down, exit code 0 (2 after the file-trouble screen).
void ReaderStartUp();
// Graphics off, text screen cleared with the cursor at the top left.
void ShutDown();
