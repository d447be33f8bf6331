// Shared by the graphics library's tests: graphics on from the built disk's
// resource files, and what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/framebuffer.h"
#include "platform/graph.h"

inline std::uint8_t PixelAt(int x, int y) {
  return Screen()[static_cast<std::size_t>(y * kScreenWidth + x)];
}

// The smallest rectangle holding every pixel that is not `background`.
struct Box {
  int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
  bool Empty() const { return right < left; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  double CentreX() const { return (left + right) / 2.0; }
  double CentreY() const { return (top + bottom) / 2.0; }
};

inline Box InkBox(std::uint8_t background = 0) {
  Box b;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (PixelAt(x, y) != background) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

inline int CountPixels(std::uint8_t colour) {
  int n = 0;
  for (std::uint8_t p : Screen()) n += p == colour;
  return n;
}

inline std::int16_t StartGraphics(const std::string& path) {
  std::int16_t driver = kVgaDriver, mode = kVgaHiMode;
  InitGraph(driver, mode, path);
  return GraphResult();
}

// Each test starts with graphics on, from the disk's files, on a black screen.
class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGraphicsLibrary();
    ASSERT_EQ(StartGraphics(KW_DISK_DIR), 0);
  }
  void TearDown() override {
    CloseGraph();
    ResetGraphicsLibrary();
  }
};

// A fresh empty folder, made the current one for the test's length.
class ScratchFolder {
 public:
  ScratchFolder() : previous_(std::filesystem::current_path()) {
    char name[] = "/tmp/kw-graph-XXXXXX";
    path_ = mkdtemp(name);
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};
