#include "tests/pager/kartolist_run.h"

#include <fstream>

#include "pager/run_kartolist.h"
#include "tests/support/headless_run.h"

namespace fs = std::filesystem;

bool RunOutcome::Has(std::string_view event_prefix) const {
  for (const std::string& e : events)
    if (std::string_view(e).substr(0, event_prefix.size()) == event_prefix) return true;
  return false;
}

std::vector<SpeakerEvent> RunOutcome::Speaker() const {
  std::vector<SpeakerEvent> speaker;
  for (std::size_t i = 0; i < events.size(); ++i)
    if (events[i].starts_with("tone") || events[i] == "silence") speaker.push_back({timesMs[i], events[i]});
  return speaker;
}

void KartolistRun::SetUp() {
  folder = MakeTempFolder("kartolist-test");
  ASSERT_FALSE(folder.empty());
  snaps_ = folder / "snaps";
  fs::create_directory(snaps_);
  for (const char* name : {"egavga.bgi", "trip.chr", "litt.chr"})
    fs::copy_file(fs::path(KW_DISK_DIR) / name, folder / name);
}

// A failed test leaves its folder for a look.
void KartolistRun::TearDown() {
  if (!HasFailure()) fs::remove_all(folder);
}

void KartolistRun::WriteFile(const std::string& name, std::string_view bytes) const {
  std::ofstream out(folder / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

RunOutcome KartolistRun::Run(const std::vector<std::string>& args, const std::string& keys) const {
  HeadlessOptions options;
  options.args = args;
  options.keys = keys;
  options.workDir = folder.string();
  options.outDir = snaps_.string();
  const HeadlessRun run = RunHeadless(RunKartolist, "Kartolist", options);
  return {run.exitCode, TraceEvents(run), TraceTimesMs(run), run.finalSnapshot};
}

PngPicture KartolistRun::SnapshotPicture(const std::string& name) const {
  PngPicture picture = ReadPngPicture((snaps_ / (name + ".png")).string());
  EXPECT_TRUE(picture.ok && picture.width == 640 && picture.height == 480) << "no picture " << name;
  return picture;
}

namespace {

std::vector<std::string> ScreenRows(const std::string& path) {
  std::vector<std::string> rows = ReadTextLines(path);
  EXPECT_FALSE(rows.empty()) << "no text snapshot " << path;
  rows.resize(25);
  return rows;
}

}  // namespace

std::vector<std::string> KartolistRun::SnapshotText(const std::string& name) const {
  return ScreenRows((snaps_ / (name + ".txt")).string());
}

std::vector<std::string> KartolistRun::FinalText(const RunOutcome& run) {
  return ScreenRows(run.finalSnapshot);
}

std::string DosText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string NumberedLines(int first, int count) {
  std::string text;
  for (int i = first; i < first + count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

int DifferingPixels(const PngPicture& a, const PngPicture& b, int x0, int y0, int x1, int y1) {
  if (!a.ok || !b.ok) return -1;
  int differing = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) differing += a.At(x, y) != b.At(x, y) ? 1 : 0;
  return differing;
}

int DifferingOnScreen(const PngPicture& a, const PngPicture& b) {
  return DifferingPixels(a, b, 0, 0, 639, 479);
}

int DifferingInTextArea(const PngPicture& a, const PngPicture& b) {
  return DifferingPixels(a, b, 54, 119, 590, 430);
}
