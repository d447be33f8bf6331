#include "tests/reader/reader_harness.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "reader/run_reader.h"

namespace fs = std::filesystem;

bool ReaderRun::Has(std::string_view event) const {
  for (const std::string& line : trace) {
    const std::size_t space = line.find(' ');
    if (space != std::string::npos && std::string_view(line).substr(space + 1) == event) return true;
  }
  return false;
}

std::vector<Tone> ReaderRun::Tones() const {
  std::vector<Tone> tones;
  long started_ms = -1;
  int freq_hz = 0;
  for (const std::string& line : trace) {
    std::istringstream in(line);
    long ms = 0;
    std::string event;
    in >> ms >> event;
    if (event == "tone" || event == "silence") {
      if (started_ms >= 0) tones.push_back({freq_hz, ms - started_ms});
      started_ms = -1;
    }
    if (event == "tone") {
      in >> freq_hz;
      started_ms = ms;
    }
  }
  return tones;
}

void ReaderTest::SetUp() {
  disk_ = MakeTempFolder("kw-reader");
  ASSERT_FALSE(disk_.empty());
  for (const char* name : {"egavga.bgi", "trip.chr", "litt.chr"})
    fs::copy_file(fs::path(KW_DISK_DIR) / name, fs::path(disk_) / name);
}

void ReaderTest::TearDown() {
  if (!HasFailure()) fs::remove_all(disk_);
}

void ReaderTest::WriteArticle(const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteFile(name, bytes);
}

void ReaderTest::WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(fs::path(disk_) / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReaderTest::RemoveFile(const std::string& name) {
  fs::remove(fs::path(disk_) / name);
}

ReaderRun ReaderTest::Run(const std::string& keys, const std::vector<std::string>& args) {
  HeadlessOptions options;
  options.args = args;
  options.keys = keys;
  options.workDir = disk_;
  options.outDir = disk_ + "/run" + std::to_string(++runs_);
  fs::create_directory(options.outDir);
  const HeadlessRun run = RunHeadless(RunReader, "reader", options);
  last_ = {run.exitCode, run.trace, run.outDir};
  return last_;
}

Picture ReaderTest::Snap(const std::string& name) const {
  Picture p = ReadPngPicture(last_.outDir + "/" + name + ".png");
  EXPECT_TRUE(p.ok) << "no snapshot " << name;
  return p;
}

std::string ReaderTest::TextSnap(const std::string& name) const {
  const std::string path = last_.outDir + "/" + name;
  std::ifstream in(fs::exists(path) ? path : path + ".txt");
  EXPECT_TRUE(in.good()) << "no text snapshot " << name;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ReaderTest::FinalTextSnapshot() const {
  return TextSnap("final");
}

int ReaderTest::DifferencesFromRedrawn(const Picture& shot, Area area,
                                       const std::function<void()>& draw) const {
  return DifferingPixels(shot, Redrawn(shot, area, disk_, draw), area);
}

std::vector<std::string> NumberedLines(std::string_view prefix, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(std::string(prefix) + " " + std::to_string(i));
  return lines;
}
