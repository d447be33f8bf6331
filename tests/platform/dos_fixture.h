// A fresh folder for the DOS service tests, entered as the current folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class DosFolderTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes `bytes` into a file of the folder and returns its name.
  static std::string WriteFile(const std::string& name, const std::string& bytes);

  std::filesystem::path folder_;
  std::filesystem::path old_folder_;
};
