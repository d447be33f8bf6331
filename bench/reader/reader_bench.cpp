// What one pass of each reader screen costs, whole program runs divided by
// the passes they make, beside one full-screen striped fill.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/panels.h"
#include "platform/graph.h"
#include "platform/program.h"
#include "reader/run_reader.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_disks.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPasses = 200;

// A disk with the resource files and a full-length first article of section 1,
// removed when the benchmarks end.
struct BenchFolder {
  std::string path = MakeResourceDisk("kw-reader-bench");
  ~BenchFolder() { fs::remove_all(path); }
};

const std::string& BenchDisk() {
  static const BenchFolder disk;
  static const bool filled = [] {
    std::ofstream article(fs::path(disk.path) / "10.txt", std::ios::binary);
    for (int i = 0; i < 260; ++i) article << std::string(64, static_cast<char>('a' + i % 26)) << "\r\n";
    return true;
  }();
  (void)filled;
  return disk.path;
}

std::string Repeat(const std::string& token, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += token + " ";
  return keys;
}

void RunReaderPasses(benchmark::State& state, const std::string& keys, int passes) {
  HeadlessOptions options;
  options.keys = keys;
  options.workDir = BenchDisk();
  options.outDir = BenchDisk() + "/out";
  fs::create_directories(options.outDir);
  for (auto _ : state) benchmark::DoNotOptimize(RunHeadless(RunReader, "reader", options).exitCode);
  state.counters["per_pass"] =
      benchmark::Counter(passes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Start-up, the menu's first drawing and the end: what the pass figures
// below carry once per run beside their passes.
void StartUpAndEnd(benchmark::State& state) {
  RunReaderPasses(state, "Esc", 1);
}
BENCHMARK(StartUpAndEnd)->Unit(benchmark::kMillisecond);

// Each arrow key makes one pass: the tiles, labels and captions drawn again.
void MenuPass(benchmark::State& state) {
  RunReaderPasses(state, Repeat("Left Right", kPasses / 2) + "Esc", kPasses);
}
BENCHMARK(MenuPass)->Unit(benchmark::kMillisecond);

// With no key the index redraws its page every 10 ms.
void IndexPass(benchmark::State& state) {
  RunReaderPasses(state, "1 wait:" + std::to_string(kPasses * 10) + " Esc Esc", kPasses);
}
BENCHMARK(IndexPass)->Unit(benchmark::kMillisecond);

// Each page key reloads the 260-line article and draws its page.
void PagerPass(benchmark::State& state) {
  RunReaderPasses(state, "1 Enter " + Repeat("Right Left", kPasses / 2) + "Esc Esc Esc", kPasses);
}
BENCHMARK(PagerPass)->Unit(benchmark::kMillisecond);

benchmark::State* g_fill_state = nullptr;

void FillBody() {
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, "");
  for (auto _ : *g_fill_state) StripedFill(0, 479, 0, 639);
}

int FillProgram(int argc, const char* const* argv) {
  return RunProgram("fill", argc, argv, FillBody);
}

void FullScreenStripedFill(benchmark::State& state) {
  g_fill_state = &state;
  HeadlessOptions options;
  options.workDir = BenchDisk();
  options.outDir = BenchDisk() + "/out";
  RunHeadless(FillProgram, "fill", options);
  g_fill_state = nullptr;
}
BENCHMARK(FullScreenStripedFill)->Unit(benchmark::kMicrosecond);

}  // namespace
