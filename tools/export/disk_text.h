// A disk text turned into UTF-8 the way the reader reads it: CR, CR LF and a
// lone LF each end a line, Ctrl-Z ends the file, the hidden section's bytes
// are lowered by the scramble constant. Every line comes out followed by LF,
// in the form the article converter reads. What the converter would not turn
// back into the same bytes is noted, with the place it first occurs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exporter {

enum class Departure : std::uint8_t {
  ControlByte,  // a byte below 32 or 127: written as the PC font's picture of it
  LongLine,     // more than 64 characters, more than the reader shows
  LineEnd,      // a line not ended by CR LF (also a last line with no end)
  EndMark,      // a Ctrl-Z: the file ends there for the reader
};
inline constexpr std::size_t kDepartureKinds = 4;

struct DepartureNote {
  std::size_t count = 0;
  std::size_t line = 0;  // where the first one is: 1-based line and character
  std::size_t column = 0;
  std::uint8_t byte = 0;       // for a control byte: which
  std::size_t lineLength = 0;  // for a long line: its characters
};

// The state of one file's reading, fed piece by piece.
struct DiskTextReading {
  bool scrambled = false;    // a file of the hidden section
  std::size_t line = 1;      // the line being read
  std::size_t column = 0;    // characters of it read so far
  std::size_t crColumn = 0;  // the last byte was a CR that ended the line before, here
  bool ended = false;        // a Ctrl-Z was met: the rest is not read
  std::array<DepartureNote, kDepartureKinds> notes;
};

// Appends the UTF-8 form of the next piece of the file to `utf8`.
void ReadDiskBytes(DiskTextReading& reading, std::string_view bytes, std::string& utf8);

// After the last piece: ends a last line that had no line end.
void FinishDiskText(DiskTextReading& reading, std::string& utf8);

// Whether the article converter gives the file back byte for byte.
bool ConvertsBack(const DiskTextReading& reading);

const DepartureNote& Note(const DiskTextReading& reading, Departure kind);

// One warning a kind of departure, "file:line:column: what", for a person.
std::vector<std::string> DepartureWarnings(std::string_view file, const DiskTextReading& reading);

// Appends the UTF-8 form of a Mazovia byte.
void AppendMazoviaAsUtf8(std::uint8_t byte, std::string& utf8);

}  // namespace exporter
