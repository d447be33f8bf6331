// The CPU's part of showing one frame in a real window (run it on a display,
// for instance under xvfb-run): the picture sent to the window and scaled
// into it, for the usual window and fullscreen sizes, when every row changed
// and when one did.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/window/window_view.h"

namespace {

void BM_ShowPicture(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const bool every_row = state.range(2) != 0;
  WindowView view;
  std::string error;
  std::string notice;
  if (OpenWindowView(view, "bench", WindowSizing{}, error, notice) != WindowOpen::Opened) {
    state.SkipWithError("no window: run on a display");
    return;
  }
  SDL_SetWindowSize(view.window, width, height);
  SDL_PumpEvents();
  auto picture = std::make_unique<Framebuffer>();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    const int first = every_row ? 0 : frame % kScreenHeight;
    const int last = every_row ? kScreenHeight - 1 : first;
    for (int y = first; y <= last; ++y)
      (*picture)[static_cast<std::size_t>(y * kScreenWidth + frame % kScreenWidth)] =
          static_cast<std::uint8_t>(frame % 16);
    ShowPicture(view, *picture, first, last);
  }
  CloseWindowView(view);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ShowPicture)
    ->Args({640, 480, 1})
    ->Args({1280, 960, 1})
    ->Args({1280, 960, 0})
    ->Args({1024, 768, 1})  // fullscreen on 1366×768, smoothed
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
