#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dos.h"
#include "tests/platform/dos_fixture.h"

namespace {

namespace fs = std::filesystem;

class FindFirstTest : public DosFolderTest {
 protected:
  void SetUp() override {
    DosFolderTest::SetUp();
    WriteFile("Trip.CHR", "font");
    WriteFile("list.txt", "text");
    WriteFile("10.txt", "article");
    fs::create_directory("egavga.bgi");
    fs::create_directory("sub");
    WriteFile("sub/notes.doc", "notes");
    fs::create_symlink("list.txt", "linked.txt");
    fs::create_symlink("nowhere.txt", "dangling.txt");
    fs::create_symlink("sub", "dirlink.txt");
    mkfifo("pipe.txt", 0600);
    BindSocket("sock.txt");
  }
  static void BindSocket(const char* name) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name);
    bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(fd);
  }
};

struct Search {
  const char* name;
  std::int16_t result;
};

TEST_F(FindFirstTest, FindsOnlyRegularFilesIgnoringCase) {
  const Search searches[] = {
      {"list.txt", kDosOk},
      {"LIST.TXT", kDosOk},
      {"trip.chr", kDosOk},
      {"TRIP.chr", kDosOk},
      {"linked.txt", kDosOk},
      {"dangling.txt", kDosFileNotFound},
      {"egavga.bgi", kDosFileNotFound},
      {"dirlink.txt", kDosFileNotFound},
      {"pipe.txt", kDosFileNotFound},
      {"sock.txt", kDosFileNotFound},
      {"missing.txt", kDosFileNotFound},
      {"sub/notes.doc", kDosOk},
      {"SUB/NOTES.DOC", kDosPathNotFound},
      {"sub\\NOTES.doc", kDosOk},
      {"nosuch/list.txt", kDosPathNotFound},
      {"list.txt/x", kDosPathNotFound},
      {"sub/", kDosFileNotFound},
      {"", kDosFileNotFound},
      {"*.chr", kDosOk},
      {"?0.TXT", kDosOk},
      {"l*t.*", kDosOk},
      {"*.bgi", kDosNoMoreFiles},
      {"pipe.*", kDosNoMoreFiles},
      {"???.txt", kDosNoMoreFiles},
      {"sub/*.*", kDosOk},
      {"nosuch/*.*", kDosPathNotFound},
  };
  for (const Search& search : searches) {
    EXPECT_EQ(FindFirst(search.name, kArchiveAttr), search.result) << search.name;
  }
}

TEST_F(FindFirstTest, FindsAFileByItsAbsolutePath) {
  EXPECT_EQ(FindFirst((folder_ / "sub" / "notes.doc").string(), kArchiveAttr), kDosOk);
}

}  // namespace
