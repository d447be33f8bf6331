#include "tests/platform/dos_fixture.h"

#include <fstream>

#include "tests/support/headless_run.h"

void DosFolderTest::SetUp() {
  folder_ = MakeTempFolder("kw-dos");
  old_folder_ = std::filesystem::current_path();
  std::filesystem::current_path(folder_);
}

void DosFolderTest::TearDown() {
  std::filesystem::current_path(old_folder_);
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  std::filesystem::remove_all(folder_);
}

std::string DosFolderTest::WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
  return name;
}
