// How a DOS file name is looked up on this file system: the folder part as
// given ("\" and "/" both separate), the file part matched ignoring case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whether `name` matches `pattern` ignoring case, "*" and "?" as on DOS
// ("*.*" and "NAME.*" also match names without an extension).
bool DosNameMatches(std::string_view pattern, std::string_view name);

// Finds the regular file (or link to one) that `name` stands for and puts its
// path into `path`: the exact name first, else the match ignoring case that
// sorts first (so the choice does not depend on the order of the folder).
// Returns 0 or the DOS error: 2 not found (also for wildcards when they are
// not allowed), 18 no match for a pattern, 3 the folder is missing.
std::int16_t FindDosFile(std::string_view name, bool wildcards_allowed, std::string& path);
