#include "fuzz/dos_text_model.h"

#include <string_view>

#include "fuzz/scratch_folder.h"
#include "platform/dos.h"

std::vector<std::string> ModelLines(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < size && data[pos] != 26) {
    std::string line;
    while (pos < size && data[pos] != 13 && data[pos] != 10 && data[pos] != 26)
      line += static_cast<char>(data[pos++]);
    if (pos < size && data[pos] == 13) {
      ++pos;
      if (pos < size && data[pos] == 10) ++pos;
    } else if (pos < size && data[pos] == 10) {
      ++pos;
    }
    lines.push_back(line);
  }
  return lines;
}

void CheckTextFileReading(const char* name, const std::vector<std::string>& lines) {
  TextFile file;
  Reset(file, name);
  std::size_t count = 0;
  ShortString<255> line;
  while (!Eof(file)) {
    ReadLn(file, line);
    Require(count < lines.size(), "no more lines than the file holds");
    Require(line.View() == std::string_view(lines[count]).substr(0, 255), "each line as the file holds it");
    ++count;
  }
  Close(file);
  Require(count == lines.size(), "every line read");
}
