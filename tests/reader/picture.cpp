#include "tests/reader/picture.h"

#include <algorithm>
#include <filesystem>

#include "kit/panels.h"
#include "platform/dos.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/program.h"
#include "tests/support/headless_run.h"

namespace {

struct RedrawJob {
  Picture* picture;
  Area area;
  const std::function<void()>* draw;
};
RedrawJob* g_current_job = nullptr;

void RedrawBody() {
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, "");
  if (GraphResult() != 0) Halt(1);
  std::copy(g_current_job->picture->indices.begin(), g_current_job->picture->indices.end(), Screen().begin());
  const Area& a = g_current_job->area;
  StripedFill(static_cast<std::int16_t>(a.y0), static_cast<std::int16_t>(a.y1),
              static_cast<std::int16_t>(a.x0), static_cast<std::int16_t>(a.x1));
  (*g_current_job->draw)();
  std::copy(Screen().begin(), Screen().end(), g_current_job->picture->indices.begin());
}

int RedrawProgram(int argc, const char* const* argv) {
  return RunProgram("redraw", argc, argv, RedrawBody);
}

}  // namespace

Picture Redrawn(const Picture& shot, Area area, const std::string& disk, const std::function<void()>& draw) {
  Picture result = shot;
  if (!shot.ok || shot.indices.size() != Screen().size()) return result;
  RedrawJob job{&result, area, &draw};
  g_current_job = &job;
  HeadlessOptions options;
  options.workDir = disk;
  options.outDir = disk + "/redraw";
  std::filesystem::create_directories(options.outDir);
  // A run that could not draw yields no picture, so no comparison can pass.
  if (RunHeadless(RedrawProgram, "redraw", options).exitCode != 0) result.ok = false;
  g_current_job = nullptr;
  return result;
}
