// The run's trace: one event a line, "<ms> <event> <args>".
#pragma once

#include <string_view>

void OpenTrace(const char* path);  // no trace when path is empty
void TraceEvent(std::string_view event, std::string_view args = {});
void CloseTrace();
