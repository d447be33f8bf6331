#include "tests/pager/kartolist_run.h"

#include <png.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "pager/run_kartolist.h"
#include "platform/framebuffer.h"

namespace fs = std::filesystem;

bool RunOutcome::Has(std::string_view event, std::string_view args) const {
  for (const TraceEvent& e : trace)
    if (e.event == event && (args.empty() || e.args == args)) return true;
  return false;
}

std::vector<TraceEvent> RunOutcome::Speaker() const {
  std::vector<TraceEvent> events;
  for (const TraceEvent& e : trace)
    if (e.event == "tone" || e.event == "silence") events.push_back(e);
  return events;
}

void KartolistRun::SetUp() {
  char pattern[] = "/tmp/kartolist-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder = pattern;
  for (const char* name : {"egavga.bgi", "trip.chr", "litt.chr"})
    fs::copy_file(fs::path(KW_DISK_DIR) / name, folder / name);
  previous_folder = fs::current_path();
  fs::current_path(folder);
}

void KartolistRun::TearDown() {
  fs::current_path(previous_folder);
  fs::remove_all(folder);
}

void KartolistRun::WriteFile(const std::string& name, std::string_view bytes) const {
  std::ofstream out(folder / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void KartolistRun::RemoveFile(const std::string& name) const {
  fs::remove(folder / name);
}

RunOutcome KartolistRun::Run(const std::vector<std::string>& args, const std::string& keys) const {
  const fs::path trace = folder / "trace.log";
  setenv("KWADRYNA_VIDEO", "headless", 1);
  setenv("KWADRYNA_KEYS", keys.c_str(), 1);
  setenv("KWADRYNA_SNAPDIR", folder.c_str(), 1);
  setenv("KWADRYNA_TRACE", trace.c_str(), 1);
  setenv("KWADRYNA_SNAPSHOT", (folder / "final").c_str(), 1);
  std::vector<const char*> argv = {"Kartolist"};
  for (const std::string& a : args) argv.push_back(a.c_str());

  RunOutcome outcome;
  outcome.exitCode = RunKartolist(static_cast<int>(argv.size()), argv.data());
  std::ifstream in(trace);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    TraceEvent e;
    fields >> e.ms >> e.event;
    std::getline(fields >> std::ws, e.args);
    outcome.trace.push_back(e);
  }
  return outcome;
}

Picture KartolistRun::SnapshotPicture(const std::string& name) const {
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::string path = (folder / (name + ".png")).string();
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    ADD_FAILURE() << "no picture " << path;
    return picture;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (image.width != 640 || image.height != 480 ||
      !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    ADD_FAILURE() << "unreadable picture " << path;
    return picture;
  }
  picture.pixels.resize(640 * 480);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    std::uint8_t index = 0xFF;
    for (std::uint8_t c = 0; c < 16; ++c) {
      const Rgb& p = kVgaPalette[c];
      if (p.r == rgb[3 * i] && p.g == rgb[3 * i + 1] && p.b == rgb[3 * i + 2]) index = c;
    }
    picture.pixels[i] = index;
  }
  return picture;
}

namespace {

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << "no text snapshot " << path;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  lines.resize(25);
  return lines;
}

}  // namespace

std::vector<std::string> KartolistRun::SnapshotText(const std::string& name) const {
  return ReadLines(folder / (name + ".txt"));
}

std::vector<std::string> KartolistRun::FinalText() const {
  return ReadLines(folder / "final");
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

int DifferingPixels(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
  if (a.pixels.empty() || b.pixels.empty()) return -1;
  int differing = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) differing += a.At(x, y) != b.At(x, y) ? 1 : 0;
  return differing;
}

int DifferingInTextArea(const Picture& a, const Picture& b) {
  return DifferingPixels(a, b, 54, 119, 590, 430);
}
