// The ways of running, made by RunProgram from the settings.
#pragma once

#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/key_script.h"
#include "platform/settings.h"

std::unique_ptr<Backend> MakeHeadlessBackend(const Settings& settings);
// The window opens when graphics mode begins; with no display to open it on,
// the run ends there with a message and exit code 1.
std::unique_ptr<Backend> MakeWindowBackend(const Settings& settings);
// The web page, in a build for the web: the window's place.
std::unique_ptr<Backend> MakeWebBackend(const Settings& settings);
