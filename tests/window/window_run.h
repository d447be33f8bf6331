// Runs a piece of test code as a program in a window run, in process.
#pragma once

#include <functional>

// Returns the run's exit code.
int RunInWindow(const char* title, const std::function<void()>& body);
