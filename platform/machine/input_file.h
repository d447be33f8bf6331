// A file a program or tool reads whole: only ever a regular file of a size
// it expects, opened without blocking, so that a pipe, a terminal, a device
// or an endless file in its place is refused at once instead of hanging the
// run or filling its memory.
#pragma once

#include <string>

// Opens `path` for reading; its descriptor and size, or -1 with the reason
// ("not a regular file", "a folder", "larger than N bytes", or the system's)
// and errno ENOENT when there is no such file.
int OpenInputFile(const std::string& path, long long most_bytes, long long& size, std::string& reason);

// Reads the whole of such a file into `contents`.
bool ReadInputFile(const std::string& path, long long most_bytes, std::string& contents, std::string& reason);
