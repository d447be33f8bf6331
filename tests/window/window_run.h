// Runs a piece of test code as a program in a window run, in process.
#pragma once

#include <functional>
#include <string>

#include "platform/program.h"

// Returns the run's exit code.
int RunInWindow(const char* title, const std::function<void()>& body);

// Runs a program of the disk (RunReader, RunKartolist) in a window run, in
// this process, with `disk` as the current folder, while `user` acts on its
// window (titled `title` at the end) from a thread of its own; once `user`
// returns, the window is closed as a user closes it. Returns the exit code.
int RunWhileUserActs(int (*program)(int, const char* const*, BackendMaker), int argc, const char* const* argv,
                     const std::string& disk, const char* title, const std::function<void()>& user);

// Runs a program of the disk (named `name`, with no parameters) in a window
// run, in this process, in `folder`, started as from a desktop menu, with no
// terminal. Returns the exit code.
int RunWithNoTerminal(int (*program)(int, const char* const*, BackendMaker), const char* name,
                      const std::string& folder);
