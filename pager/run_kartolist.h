#pragma once

// The text pager as a program: returns its exit code.
int RunKartolist(int argc, const char* const* argv);
