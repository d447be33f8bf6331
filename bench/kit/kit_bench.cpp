// The kit's drawing beside a plain memset of as many pixels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "kit/panels.h"
#include "kit/polish_text.h"
#include "platform/code_page.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/program.h"

namespace {

benchmark::State* g_current_state = nullptr;
void (*g_current_body)(benchmark::State&) = nullptr;

void BenchRun() {
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, KW_DISK_DIR);
  if (GraphResult() != 0) {
    g_current_state->SkipWithError("no driver file in " KW_DISK_DIR);
    return;
  }
  SetTextStyle(kDefaultFont, 0, 0);
  SetTextJustify(kLeftText, kTopText);
  UsePolishTextStyle(kReaderTextStyle);
  g_current_body(*g_current_state);
}

// Runs a benchmark body in graphics mode, as the programs draw.
void InGraphics(benchmark::State& state, void (*body)(benchmark::State&)) {
  setenv("KWADRYNA_VIDEO", "headless", 1);
  g_current_state = &state;
  g_current_body = body;
  const char* argv[] = {"bench"};
  RunProgram("bench", 1, argv, BenchRun);
}

void MemsetPixels(benchmark::State& state, std::size_t pixels) {
  Framebuffer& screen = Screen();
  for (auto _ : state) {
    std::memset(screen.data(), 1, pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pixels));
}

// The content area: rows 100 to 430, x 20 to 610.
constexpr std::size_t kContentPixels = 331 * 591;

void StripedFillContent(benchmark::State& state) {
  InGraphics(state, [](benchmark::State& s) {
    for (auto _ : s) {
      StripedFill(100, 430, 20, 610);
      benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(kContentPixels));
  });
}
BENCHMARK(StripedFillContent);
BENCHMARK_CAPTURE(MemsetPixels, content_area, kContentPixels);

// One article line of 64 characters with the Polish letters among them.
constexpr auto kLine = MAZOVIA("Zażółć gęślą jaźń, ŁÓDŹ i ŚĆIEŻKA: pchnąć w tę łódź jeża 1994!..");
constexpr std::size_t kLinePixels = 64 * 8 * 8;
static_assert(kLine.View().size() == 64);

void PolishTextLine(benchmark::State& state) {
  InGraphics(state, [](benchmark::State& s) {
    for (auto _ : s) {
      DrawPolishText(64, 120, 10, kLine.View());
      benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(kLinePixels));
  });
}
BENCHMARK(PolishTextLine);
BENCHMARK_CAPTURE(MemsetPixels, text_line, kLinePixels);

// A section caption of the main menu, in the Small font at three times its height.
void DrawCaption() {
  SetTextStyle(kSmallFont, 0, 0);
  SetUserCharSize(2, 1, 3, 1);
  SetTextJustify(kCenterText, kCenterText);
  SetColor(14);
  OutTextXY(320, 240, "PUBLICYSTYKA");
}

// Pixels of the box the caption covers, measured once.
std::size_t CaptionBoxPixels() {
  static std::size_t pixels = 0;
  if (pixels != 0) return pixels;
  Framebuffer& screen = Screen();
  screen.fill(0);
  DrawCaption();
  int x0 = kScreenWidth, y0 = kScreenHeight, x1 = -1, y1 = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen[static_cast<std::size_t>(y * kScreenWidth + x)] == 0) continue;
      x0 = x < x0 ? x : x0;
      x1 = x > x1 ? x : x1;
      y0 = y < y0 ? y : y0;
      y1 = y > y1 ? y : y1;
    }
  }
  pixels = x1 < 0 ? 1 : static_cast<std::size_t>((x1 - x0 + 1) * (y1 - y0 + 1));
  return pixels;
}

void StrokedCaption(benchmark::State& state) {
  InGraphics(state, [](benchmark::State& s) {
    const std::size_t pixels = CaptionBoxPixels();
    s.counters["box_pixels"] = static_cast<double>(pixels);
    for (auto _ : s) {
      DrawCaption();
      benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(pixels));
  });
}
BENCHMARK(StrokedCaption);

void MemsetCaptionBox(benchmark::State& state) {
  InGraphics(state, [](benchmark::State& s) { MemsetPixels(s, CaptionBoxPixels()); });
}
BENCHMARK(MemsetCaptionBox);

}  // namespace

BENCHMARK_MAIN();
