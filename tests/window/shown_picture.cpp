#include "tests/window/shown_picture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/support/snapshot_files.h"

long WrongPixels(const WindowPixels& shown, const Framebuffer& picture) {
  if (shown.width == 0 || shown.width % kScreenWidth != 0 || shown.height % kScreenHeight != 0) return -1;
  long wrong = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const Rgb& expected = kVgaPalette[picture[static_cast<std::size_t>(
          y * kScreenHeight / shown.height * kScreenWidth + x * kScreenWidth / shown.width)]];
      const ShownRgb& seen = shown.At(x, y);
      wrong += seen.r != expected.r || seen.g != expected.g || seen.b != expected.b;
    }
  return wrong;
}

std::unique_ptr<Framebuffer> HeadlessScreen(ProgramFunction program, const std::string& name,
                                            const HeadlessOptions& options) {
  const HeadlessRun run = RunHeadless(program, name, options);
  const PngPicture shot = ReadPngPicture(run.finalSnapshot);
  auto picture = std::make_unique<Framebuffer>();
  if (shot.ok) std::copy(shot.indices.begin(), shot.indices.end(), picture->begin());
  std::filesystem::remove_all(run.outDir);
  return picture;
}

long WaitToShow(const char* title, const Framebuffer& picture) {
  using namespace std::chrono_literals;
  const char* display = std::getenv("DISPLAY");
  long wrong = -1;
  for (auto give_up = std::chrono::steady_clock::now() + 20s;
       wrong != 0 && std::chrono::steady_clock::now() < give_up; std::this_thread::sleep_for(50ms))
    wrong = WrongPixels(ReadWindowBack(display, title), picture);
  return wrong;
}
