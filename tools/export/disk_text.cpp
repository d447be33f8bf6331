#include "tools/export/disk_text.h"

#include "issue/scramble.h"
#include "platform/code_page.h"
#include "tools/article/article_convert.h"

namespace exporter {

namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kCtrlZ = 26;

// Counts one departure; true for the first, whose place is kept.
bool Depart(DiskTextReading& reading, Departure kind, std::size_t line, std::size_t column) {
  DepartureNote& note = reading.notes[static_cast<std::size_t>(kind)];
  if (note.count++ > 0) return false;
  note.line = line;
  note.column = column;
  return true;
}

void EndLine(DiskTextReading& reading, std::string& utf8) {
  if (reading.column > article::kMaxLineChars &&
      Depart(reading, Departure::LongLine, reading.line, article::kMaxLineChars + 1))
    reading.notes[static_cast<std::size_t>(Departure::LongLine)].lineLength = reading.column;
  utf8 += '\n';
  ++reading.line;
  reading.column = 0;
}

// A CR not followed by LF ended the line before on its own.
void SettleCarriageReturn(DiskTextReading& reading) {
  if (reading.crColumn > 0) Depart(reading, Departure::LineEnd, reading.line - 1, reading.crColumn);
  reading.crColumn = 0;
}

void AddCharacter(DiskTextReading& reading, char stored, std::string& utf8) {
  ++reading.column;
  auto byte = static_cast<std::uint8_t>(stored);
  if (reading.scrambled) byte = issue::UnscrambledByte(byte);
  if ((byte < 32 || byte == 127) && Depart(reading, Departure::ControlByte, reading.line, reading.column))
    reading.notes[static_cast<std::size_t>(Departure::ControlByte)].byte = byte;
  AppendMazoviaAsUtf8(byte, utf8);
}

std::string Place(std::string_view file, const DepartureNote& note) {
  return std::string(file) + ":" + std::to_string(note.line) + ":" + std::to_string(note.column) + ": ";
}

std::string HowMany(const DepartureNote& note, std::string_view what) {
  return note.count == 1 ? std::string() : " (" + std::to_string(note.count) + " " + std::string(what) + ")";
}

}  // namespace

void ReadDiskBytes(DiskTextReading& reading, std::string_view bytes, std::string& utf8) {
  for (const char byte : bytes) {
    if (reading.ended) return;
    if (byte == kLf && reading.crColumn > 0) {
      reading.crColumn = 0;  // the second half of CR LF
      continue;
    }
    SettleCarriageReturn(reading);
    if (byte == kCtrlZ) {
      // The reader keeps a line cut short by the end mark.
      reading.ended = true;
      Depart(reading, Departure::EndMark, reading.line, reading.column + 1);
      if (reading.column > 0) EndLine(reading, utf8);
    } else if (byte == kCr) {
      reading.crColumn = reading.column + 1;
      EndLine(reading, utf8);
    } else if (byte == kLf) {
      Depart(reading, Departure::LineEnd, reading.line, reading.column + 1);
      EndLine(reading, utf8);
    } else {
      AddCharacter(reading, byte, utf8);
    }
  }
}

void FinishDiskText(DiskTextReading& reading, std::string& utf8) {
  SettleCarriageReturn(reading);
  if (reading.ended || reading.column == 0) return;
  Depart(reading, Departure::LineEnd, reading.line, reading.column + 1);
  EndLine(reading, utf8);
}

bool ConvertsBack(const DiskTextReading& reading) {
  for (const DepartureNote& note : reading.notes)
    if (note.count > 0) return false;
  return true;
}

const DepartureNote& Note(const DiskTextReading& reading, Departure kind) {
  return reading.notes[static_cast<std::size_t>(kind)];
}

std::vector<std::string> DepartureWarnings(std::string_view file, const DiskTextReading& reading) {
  std::vector<std::string> warnings;
  const DepartureNote& control = Note(reading, Departure::ControlByte);
  if (control.count > 0) {
    std::string picture;
    AppendMazoviaAsUtf8(control.byte, picture);
    warnings.push_back(Place(file, control) + "control byte " + std::to_string(control.byte) +
                       HowMany(control, "in all") + ", exported as the picture the screen shows, '" +
                       picture + "'");
  }
  const DepartureNote& long_line = Note(reading, Departure::LongLine);
  if (long_line.count > 0)
    warnings.push_back(Place(file, long_line) + "line of " + std::to_string(long_line.lineLength) +
                       " characters" + HowMany(long_line, "such lines") + "; the reader shows the first " +
                       std::to_string(article::kMaxLineChars));
  const DepartureNote& line_end = Note(reading, Departure::LineEnd);
  if (line_end.count > 0)
    warnings.push_back(Place(file, line_end) + "line not ended by CR LF" + HowMany(line_end, "such lines"));
  const DepartureNote& end_mark = Note(reading, Departure::EndMark);
  if (end_mark.count > 0)
    warnings.push_back(Place(file, end_mark) + "Ctrl-Z: the text ends here for the reader and in the export");
  if (!warnings.empty())
    warnings.push_back(std::string(file) + ": the article converter would not give back the same disk file");
  return warnings;
}

void AppendMazoviaAsUtf8(std::uint8_t byte, std::string& utf8) {
  char encoded[4];
  utf8.append(encoded, code_page::EncodeUtf8(code_page::MazoviaToUnicode(byte), encoded));
}

}  // namespace exporter
