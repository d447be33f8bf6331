#include "fuzz/loaded_lines.h"

#include <array>

#include "fuzz/dos_text_model.h"
#include "fuzz/scratch_folder.h"

namespace {

constexpr std::size_t kLargestTable = 900;
constexpr std::string_view kUntouched = "untouched";

}  // namespace

std::vector<std::string> WriteCheckedTextFile(const char* name, const char* opened_as,
                                              const std::uint8_t* data, std::size_t size) {
  WriteScratchFile(name, data, size);
  std::vector<std::string> lines = ModelLines(data, size);
  CheckTextFileReading(opened_as, lines);
  return lines;
}

std::string ScreenLine(std::string_view line) {
  return std::string(line.substr(0, 64));
}

int CheckLoadedLines(const char* name, std::size_t table_lines, LineTransform transform,
                     const std::vector<std::string>& lines, std::string (*expected)(std::string_view line)) {
  Require(table_lines <= kLargestTable, "a table a program holds");
  static std::array<TextLine, kLargestTable> table;
  table.fill(kUntouched);
  const int held = LoadTextLines(name, std::span(table).first(table_lines), transform);
  const std::size_t expected_held = lines.size() < table_lines ? lines.size() : table_lines;
  Require(held == static_cast<int>(expected_held), "every line up to the table's size");
  for (std::size_t i = 0; i < kLargestTable; ++i) {
    const std::string_view stored = table[i].View();
    Require(i < expected_held ? stored == expected(lines[i]) : stored == kUntouched,
            "each line as the file holds it, nothing stored after them");
  }
  return held;
}
