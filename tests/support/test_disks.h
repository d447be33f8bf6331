// Disks for program runs, each in a fresh folder under the temporary folder:
// the caller removes it.
#pragma once

#include <string>

// The resource files of the built disk and nothing else.
std::string MakeResourceDisk(const std::string& prefix);

// The whole built disk: programs, resource files, the texts.
std::string CopyOfBuiltDisk(const std::string& prefix);
