// A program of the disk run headless, in this process, on a disk of its own:
// a fresh temporary folder holding the resource files and whatever files a
// test writes there.
//
//   class KartolistRun : public ProgramTest {
//    protected:
//     KartolistRun() : ProgramTest(RunKartolist, "Kartolist") {}
//   };
//   TEST_F(KartolistRun, Turns) {
//     WriteFile("list.txt", DosText({"first", "second"}));
//     const HeadlessRun run = Run("snap:page Right", {"list.txt"});
//     EXPECT_EQ(Snap("page").At(64, 120), 10);
//   }
//
// The snapshots of all of a test's runs go into one folder, so that one run's
// screens can be compared with another's; a later snapshot of the same name
// replaces an earlier one. A failed test leaves its folder for a look.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/headless_run.h"
#include "tests/support/snapshot_files.h"

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest(ProgramFunction program, std::string name);
  void SetUp() override;
  void TearDown() override;

  void WriteFile(const std::string& name, std::string_view bytes) const;  // bytes as they are
  void RemoveFile(const std::string& name) const;

  // A run with the key script and the command line after the program's name.
  HeadlessRun Run(const std::string& keys, const std::vector<std::string>& args = {});
  // The same run's announcements, in order, as the frames it hands a
  // backend carry them.
  std::vector<std::string> Announcements(const std::string& keys, const std::vector<std::string>& args = {});

  PngPicture Snap(const std::string& name) const;                    // of a snap:NAME step
  std::vector<std::string> TextSnap(const std::string& name) const;  // 25 rows
  std::vector<std::string> Words(const std::string& name) const;     // of a text:NAME step
  std::vector<std::string> FinalText() const;                        // the last run's, 25 rows

  std::filesystem::path disk_;  // the current folder of the runs

 private:
  HeadlessRun RunWatched(const std::string& keys, const std::vector<std::string>& args, bool announcements);

  ProgramFunction program_;
  std::string name_;
  std::filesystem::path snaps_;
  HeadlessRun last_;
};

// Lines joined with CR LF, as the disk's texts are.
std::string DosText(const std::vector<std::string>& lines);
