// The run's trace: one event a line, "<ms> <event> <args>".
#pragma once

#include <string>
#include <string_view>

// No trace when `path` is empty; false with `reason` when it cannot be made.
bool OpenTrace(const std::string& path, std::string& reason);
void TraceEvent(std::string_view event, std::string_view args = {});
// False when the trace could not be written whole: its `path`, and `reason`.
bool CloseTrace(std::string& path, std::string& reason);
