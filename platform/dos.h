// The DOS services the programs call: directory search, text files read the
// DOS way, the command line and the program's end.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/short_string.h"

inline constexpr std::uint8_t kArchiveAttr = 32;

enum : std::int16_t {
  kDosOk = 0,
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosAccessDenied = 5,
  kDosNoMoreFiles = 18,
  kDosReadError = 100,
};

// Searches for `name` (it may hold a folder; "*" and "?" match as on DOS) and
// returns 0 when a regular file, or a link to one, matches it ignoring case;
// otherwise a DOS error code. Directories, devices, pipes and sockets count as
// missing.
std::int16_t FindFirst(std::string_view name, std::uint8_t attributes);

// A text file read line by line. Lines end at CR, CR LF or a lone LF; Ctrl-Z
// or the physical end ends the file. Memory stays fixed whatever the file.
struct TextFile {
  int fd = -1;
  std::uint8_t buffer[4096] = {};
  std::uint16_t pos = 0;
  std::uint16_t filled = 0;
  bool atEnd = false;
  ShortString<255> name;
};

// Opening or reading a file that cannot be read ends the program with the
// run-time I/O error (graphics and terminal restored, exit code the DOS error).
void Reset(TextFile& file, std::string_view name);
bool Eof(TextFile& file);
// Reads the next line's first 255 characters and skips the rest of the line.
void ReadLn(TextFile& file, ShortString<255>& line);
void Close(TextFile& file);

// The command line: the number of parameters and one of them (absent = empty).
std::int16_t ParamCount();
ShortString<255> ParamStr(std::int16_t index);

// Ends the program with an exit code.
[[noreturn]] void Halt(std::int16_t code);

// Ends the program with exit code 2 (DOS "file not found") once the screen
// is given back, with one line on standard error that names those of `names`
// that FindFirst does not find, and the current folder when a name is
// relative.
[[noreturn]] void HaltFilesMissing(std::span<const std::string_view> names);

// Ends the program with a run-time I/O error: restores the screen, names the
// file and the cause on standard error, exits with the DOS error number.
[[noreturn]] void RunTimeIoError(std::int16_t code, std::string_view file);
