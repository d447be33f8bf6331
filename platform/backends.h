// The ways of running. Headless runs are made by RunProgram when the
// settings ask for one; every other run is shown by the backend its build
// shows runs with, which the program's main passes to RunProgram.
#pragma once

#include <memory>

#include "platform/backend.h"

std::unique_ptr<Backend> MakeHeadlessBackend();

// The backend a build shows its runs with: the window in native builds
// (window/), the page in the build for the web (web/); each build links the
// one it has. The window opens for the first picture; with no display to
// open it on, the run ends there with a message and exit code 1.
std::unique_ptr<Backend> MakeShowingBackend(const BackendSettings& settings);
