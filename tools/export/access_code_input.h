// The access code read from standard input rather than the command line,
// where every user of the machine could see it: one line, and on a terminal
// asked for with the typing not shown.
#pragma once

#include <string>

namespace exporter {

// The code without its line end; false with the reason in `error` when the
// input ends before a line or its line is longer than any code can be.
bool ReadAccessCode(std::string& code, std::string& error);

}  // namespace exporter
