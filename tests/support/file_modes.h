// Root reads and writes past any file's modes; tests of a file that cannot be
// read or written give that power up first, in a child process.
#pragma once

// Makes this process obey file modes as an ordinary user does, for good: it
// keeps its user (so every folder it could reach stays reachable, wherever
// the checkout and the temporary folder lie) but loses the capabilities that
// override the modes. False when the kernel refuses.
bool ObeyFileModes();
