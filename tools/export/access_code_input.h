// The access code read from standard input rather than the command line,
// where every user of the machine could see it: one line, and on a terminal
// asked for with the typing not shown.
#pragma once

#include <optional>
#include <string>

namespace exporter {

// The code without its line end; none when the input ends before a line.
std::optional<std::string> ReadAccessCode();

}  // namespace exporter
