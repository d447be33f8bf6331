#include "tools/fontgen/hershey.h"

#include <cstdlib>
#include <fstream>

namespace {

// The next record's text with its lines joined, or false at the end.
bool NextRecord(std::istream& in, std::string& record, std::string& error) {
  std::string line;
  while (std::getline(in, line) && line.find_first_not_of(" \r") == std::string::npos) {
  }
  if (!in) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() < 8) {
    error = "short record \"" + line + "\"";
    return false;
  }
  const int pairs = std::atoi(line.substr(5, 3).c_str());
  const std::size_t wanted = 8 + 2 * static_cast<std::size_t>(pairs);
  record = line;
  while (record.size() < wanted && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    record += line;
  }
  if (pairs < 1 || record.size() != wanted) {
    error = "record \"" + record.substr(0, 8) + "\" does not hold its pairs";
    return false;
  }
  return true;
}

HersheyGlyph ParseRecord(const std::string& record) {
  HersheyGlyph glyph;
  glyph.left = record[8] - 'R';
  glyph.right = record[9] - 'R';
  bool pen_down = false;
  for (std::size_t i = 10; i + 1 < record.size(); i += 2) {
    if (record[i] == ' ' && record[i + 1] == 'R') {
      pen_down = false;
      continue;
    }
    glyph.points.push_back({pen_down, record[i] - 'R', record[i + 1] - 'R'});
    pen_down = true;
  }
  return glyph;
}

}  // namespace

bool ReadHersheyFont(const std::string& path, std::vector<HersheyGlyph>& glyphs, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::string record;
  while (NextRecord(in, record, error)) glyphs.push_back(ParseRecord(record));
  if (!error.empty()) error = path + ": " + error;
  return error.empty();
}
