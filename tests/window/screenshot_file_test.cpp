#include "platform/backend/screenshot_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/file_modes.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kw-shots-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Save(const char* name, int& number) {
    std::string error;
    const std::string path = SaveScreenshot(dir_.string(), name, number, *picture_, error);
    EXPECT_EQ(path.empty(), !error.empty());
    return path;
  }

  fs::path dir_;
  std::unique_ptr<Framebuffer> picture_ = std::make_unique<Framebuffer>();
};

TEST_F(ScreenshotFileTest, NumbersRunOnAndNeverOverwrite) {
  std::ofstream(dir_ / "reader-0001.png") << "someone's file";
  std::ofstream(dir_ / "reader-0003.png") << "another";
  int number = 1;
  EXPECT_EQ(Save("reader", number), (dir_ / "reader-0002.png").string());
  EXPECT_EQ(Save("reader", number), (dir_ / "reader-0004.png").string());
  EXPECT_EQ(number, 5);
  std::ifstream kept(dir_ / "reader-0001.png");
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "someone's file");
  char signature[8] = {};
  std::ifstream(dir_ / "reader-0002.png", std::ios::binary).read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(ScreenshotFileTest, TheProgramNameCannotLeadOutOfTheFolder) {
  int number = 1;
  EXPECT_EQ(Save("../up/x y", number), (dir_ / "upxy-0001.png").string());
  EXPECT_EQ(Save("", number), (dir_ / "screen-0002.png").string());
}

// A folder the user named (KWADRYNA_SCREENSHOTS) is made as the default one
// is; one that cannot be made is named.
TEST_F(ScreenshotFileTest, AMissingFolderIsMadeOrReported) {
  int number = 1;
  std::string error;
  const fs::path missing = dir_ / "missing" / "shots";
  EXPECT_EQ(SaveScreenshot(missing.string(), "reader", number, *picture_, error),
            (missing / "reader-0001.png").string())
      << error;
  std::ofstream(dir_ / "file") << "not a folder";
  EXPECT_EQ(SaveScreenshot((dir_ / "file" / "shots").string(), "reader", number, *picture_, error), "");
  EXPECT_NE(error.find("file/shots/reader-0002.png"), std::string::npos) << error;
}

// KWADRYNA_SCREENSHOTS naming a folder anyone may write into: a link another
// user put there for the folder is not followed.
TEST_F(ScreenshotFileTest, AnotherUsersLinkForTheFolderIsRefused) {
  if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root, to be two users";
  chmod(dir_.c_str(), 01777);
  const fs::path own = dir_ / "own";
  fs::create_directory(own);
  fs::create_directory_symlink(own, dir_ / "shots");
  ASSERT_TRUE(GiveToAnotherUser(dir_ / "shots"));
  int number = 1;
  std::string error;
  EXPECT_EQ(SaveScreenshot((dir_ / "shots").string(), "reader", number, *picture_, error), "");
  EXPECT_NE(error.find("belongs to another user"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(own));
}

TEST_F(ScreenshotFileTest, TheDefaultFolderIsTheProgramsOwnElseThePicturesFolder) {
  const fs::path old = fs::current_path();
  setenv("XDG_PICTURES_DIR", (dir_ / "pictures").c_str(), 1);
  std::string reason;
  fs::current_path(fs::read_symlink("/proc/self/exe").parent_path());
  EXPECT_EQ(DefaultScreenshotFolder(reason), ".");
  fs::current_path(dir_);  // not where the program is: as an installed program runs
  EXPECT_EQ(DefaultScreenshotFolder(reason), (dir_ / "pictures" / "KWADRYNA").string());
  EXPECT_TRUE(fs::is_directory(dir_ / "pictures" / "KWADRYNA"));
  std::ofstream(dir_ / "file") << "not a folder";
  setenv("XDG_PICTURES_DIR", (dir_ / "file").c_str(), 1);
  EXPECT_EQ(DefaultScreenshotFolder(reason), "");
  EXPECT_NE(reason.find("file/KWADRYNA"), std::string::npos) << reason;
  unsetenv("XDG_PICTURES_DIR");
  fs::current_path(old);
}

}  // namespace
