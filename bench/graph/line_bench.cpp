// Screen-filling work the programs do: the background sweeps and striped
// fills draw hundreds of horizontal lines a screen, and should stay within 3×
// of filling the same rows with memset.
#include <benchmark/benchmark.h>

#include <cstring>
#include <limits>

#include "platform/framebuffer.h"
#include "platform/graph.h"

namespace {

void StartGraphics() {
  ResetGraphicsLibrary();
  std::int16_t driver = kVgaDriver, mode = kVgaHiMode;
  InitGraph(driver, mode, KW_DISK_DIR);
}

void BM_MemsetEveryRow(benchmark::State& state) {
  for (auto _ : state) {
    for (int y = 0; y < kScreenHeight; ++y)
      std::memset(Screen().data() + y * kScreenWidth, y & 1, kScreenWidth);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetEveryRow);

void BM_HorizontalLineEveryRow(benchmark::State& state) {
  StartGraphics();
  for (auto _ : state) {
    for (std::int16_t y = 0; y < kScreenHeight; ++y) {
      SetColor(y & 1);
      Line(0, y, GetMaxX(), y);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HorizontalLineEveryRow);

void BM_LineAcrossTheInt16Plane(benchmark::State& state) {
  StartGraphics();
  constexpr std::int16_t kMin = std::numeric_limits<std::int16_t>::min();
  constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();
  for (auto _ : state) {
    Line(kMin, kMin, kMax, kMax);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineAcrossTheInt16Plane);

void BM_TriplexTitle(benchmark::State& state) {
  StartGraphics();
  SetTextJustify(kCenterText, kCenterText);
  SetTextStyle(kTriplexFont, 0, 1);
  for (auto _ : state) {
    OutTextXY(115, 30, "KWADRYNA");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TriplexTitle);

}  // namespace
