#include "tests/support/program_test.h"

#include <fstream>
#include <utility>

#include "tests/support/test_disks.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ScreenRows(const std::string& path) {
  std::vector<std::string> rows = ReadTextLines(path);
  EXPECT_FALSE(rows.empty()) << "no text snapshot " << path;
  rows.resize(25);
  return rows;
}

}  // namespace

ProgramTest::ProgramTest(ProgramFunction program, std::string name)
    : program_(program), name_(std::move(name)) {}

void ProgramTest::SetUp() {
  disk_ = MakeResourceDisk("kw-" + name_ + "-test");
  ASSERT_FALSE(disk_.empty());
  snaps_ = disk_ / "snaps";
  fs::create_directory(snaps_);
}

void ProgramTest::TearDown() {
  if (!HasFailure()) fs::remove_all(disk_);
}

void ProgramTest::WriteFile(const std::string& name, std::string_view bytes) const {
  std::ofstream out(disk_ / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ProgramTest::RemoveFile(const std::string& name) const {
  fs::remove(disk_ / name);
}

HeadlessRun ProgramTest::Run(const std::string& keys, const std::vector<std::string>& args) {
  return RunWatched(keys, args, false);
}

std::vector<std::string> ProgramTest::Announcements(const std::string& keys,
                                                    const std::vector<std::string>& args) {
  return RunWatched(keys, args, true).announcements;
}

HeadlessRun ProgramTest::RunWatched(const std::string& keys, const std::vector<std::string>& args,
                                    bool announcements) {
  HeadlessOptions options;
  options.args = args;
  options.keys = keys;
  options.workDir = disk_.string();
  options.outDir = snaps_.string();
  options.announcements = announcements;
  last_ = RunHeadless(program_, name_, options);
  return last_;
}

PngPicture ProgramTest::Snap(const std::string& name) const {
  PngPicture picture = ReadPngPicture((snaps_ / (name + ".png")).string());
  EXPECT_TRUE(picture.ok && picture.width == 640 && picture.height == 480) << "no picture " << name;
  return picture;
}

std::vector<std::string> ProgramTest::TextSnap(const std::string& name) const {
  return ScreenRows((snaps_ / (name + ".txt")).string());
}

std::vector<std::string> ProgramTest::Words(const std::string& name) const {
  return ReadTextLines((snaps_ / (name + ".txt")).string());
}

std::vector<std::string> ProgramTest::FinalText() const {
  return ScreenRows(last_.finalSnapshot);
}

std::string DosText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}
