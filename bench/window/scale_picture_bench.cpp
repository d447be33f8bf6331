// The CPU's part of showing one frame: the picture scaled into the window's
// pixels, for the usual window and fullscreen sizes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/backend.h"

namespace {

void BM_ScalePicture(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  auto picture = std::make_unique<Framebuffer>();
  for (std::size_t i = 0; i < picture->size(); ++i) (*picture)[i] = static_cast<std::uint8_t>(i % 16);
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint32_t>(i * 0x111111);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  const PictureRect fit = FitPicture(width, height, true);
  for (auto _ : state) {
    ScalePicture(*picture, colours, 0, fit, PixelTarget{pixels.data(), width, height, width});
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}

BENCHMARK(BM_ScalePicture)
    ->Args({640, 480})
    ->Args({1280, 960})
    ->Args({1920, 1440})
    ->Args({1920, 1080})  // fullscreen, scale 2 letterboxed
    ->Args({3840, 2160})  // fullscreen, scale 4 letterboxed
    ->Args({1000, 700})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
