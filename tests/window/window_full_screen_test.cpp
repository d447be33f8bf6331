// Full screen fills the screen with or without a window manager: the screen
// shows the reader's menu as a headless run ends on it, scaled into the
// largest 4:3 area, centred, black around it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "reader/run_reader.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"
#include "tests/window/shown_picture.h"
#include "tests/window/window_readback.h"
#include "tests/window/window_run.h"

namespace {

namespace fs = std::filesystem;

// The picture as the window draws it into a screen of that size.
std::vector<std::uint32_t> ScaledInto(const Framebuffer& picture, int width, int height) {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] =
        std::uint32_t{kVgaPalette[i].r} << 16 | std::uint32_t{kVgaPalette[i].g} << 8 | kVgaPalette[i].b;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  const PictureRect fit = FitPicture(width, height, false);
  const PixelTarget target{pixels.data(), width, height, width};
  if (fit.width % kScreenWidth == 0 && fit.height % kScreenHeight == 0) {
    ScalePicture(picture, colours, 0, fit, target);
  } else {
    SmoothPicture(picture, colours, 0, fit, target);
  }
  return pixels;
}

long DifferingPixels(const WindowPixels& shown, const std::vector<std::uint32_t>& expected) {
  if (shown.pixels.size() != expected.size()) return -1;
  long differing = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ShownRgb& p = shown.pixels[i];
    differing += (std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b) != expected[i];
  }
  return differing;
}

TEST(WindowFullScreen, TheScreenShowsTheMenuWholeAndCentred) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) GTEST_SKIP() << "no display";
  setenv("KWADRYNA_SOUND", "0", 1);
  unsetenv("KWADRYNA_SCALE");
  const std::string disk = CopyOfBuiltDisk("kw-full-screen-disk");
  HeadlessOptions options;
  options.workDir = disk;
  const std::unique_ptr<Framebuffer> menu = HeadlessScreen(RunReader, "reader", options);
  const WindowPixels before = ReadScreenBack(display);
  ASSERT_GT(before.width, 0);
  const std::vector<std::uint32_t> expected = ScaledInto(*menu, before.width, before.height);

  setenv("KWADRYNA_FULLSCREEN", "1", 1);
  long differing = -1;
  const char* argv[] = {"reader"};
  RunWhileUserActs(RunReader, 1, argv, disk, "KWADRYNA", [&] {
    for (auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         differing != 0 && std::chrono::steady_clock::now() < give_up;
         std::this_thread::sleep_for(std::chrono::milliseconds(100)))
      differing = DifferingPixels(ReadScreenBack(display), expected);
  });
  unsetenv("KWADRYNA_FULLSCREEN");
  EXPECT_EQ(differing, 0) << before.width << "x" << before.height;
  fs::remove_all(disk);
}

}  // namespace
