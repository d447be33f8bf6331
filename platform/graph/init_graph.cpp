// Entering and leaving graphics mode.
#include <algorithm>

#include "platform/graph.h"
#include "platform/graph/driver_file.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/stroked_font_cache.h"
#include "platform/machine/drawing_time.h"
#include "platform/video_mode.h"

namespace {

// The DOS path as a prefix for the file system: a "\" ends it unless it ends
// in ":" or "\" already, and the "\"s become "/". An empty path is the
// current folder.
std::string SearchPrefix(std::string_view path) {
  std::string prefix(path);
  if (!prefix.empty() && prefix.back() != ':' && prefix.back() != '\\') prefix += '\\';
  std::replace(prefix.begin(), prefix.end(), '\\', '/');
  return prefix;
}

}  // namespace

void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path) {
  GraphState& g = Graph();
  if (g.initialised) CloseGraph();
  g.searchPrefix = SearchPrefix(path);
  ResourceBytes bytes;
  const ResourceRead read = ReadResourceFileUnder(g.searchPrefix, "egavga.bgi", bytes);
  std::int16_t result = kGrNotDetected;
  if (driver == kVgaDriver && read == ResourceRead::Ok) result = ReadDriverFile(bytes, mode, g.bitmapFont);
  if (driver == kVgaDriver && read == ResourceRead::Damaged) result = kGrInvalidDriver;
  if (driver == kVgaDriver && read == ResourceRead::Missing) result = kGrFileNotFound;
  g.result = result;
  if (result != kGrOk) {
    driver = result;
    return;
  }
  g.colour = 15;
  g.text = TextSettings{};
  g.initialised = true;
  EnterGraphicsMode();
}

void CloseGraph() {
  if (!Graph().initialised) return;
  Graph().initialised = false;
  LeaveGraphicsMode();
}

std::int16_t GraphResult() {
  return Graph().result;
}

void ResetGraphicsLibrary() {
  Graph() = GraphState{};
  ForgetStrokedFonts();
  ResetDrawingTime();
}
