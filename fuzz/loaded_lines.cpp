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

int CheckLoadedTable(std::size_t table_lines, const std::function<int(std::span<TextLine> table)>& load,
                     const std::vector<std::string>& lines,
                     const std::function<std::string(std::size_t index, std::string_view line)>& expected) {
  Require(table_lines <= kLargestTable, "a table a program holds");
  static std::array<TextLine, kLargestTable> table;
  table.fill(kUntouched);
  const int held = load(std::span(table).first(table_lines));
  const std::size_t expected_held = lines.size() < table_lines ? lines.size() : table_lines;
  Require(held == static_cast<int>(expected_held), "every line up to the table's size");
  for (std::size_t i = 0; i < kLargestTable; ++i) {
    const std::string_view stored = table[i].View();
    Require(i < expected_held ? stored == expected(i, lines[i]) : stored == kUntouched,
            "each line as the file holds it, nothing stored after them");
  }
  return held;
}

int CheckLoadedLines(const char* name, std::size_t table_lines, LineTransform transform,
                     const std::vector<std::string>& lines, std::string (*expected)(std::string_view line)) {
  return CheckLoadedTable(
      table_lines, [&](std::span<TextLine> table) { return LoadTextLines(name, table, transform); }, lines,
      [&](std::size_t, std::string_view line) { return expected(line); });
}
