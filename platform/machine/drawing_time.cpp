#include "platform/machine/drawing_time.h"

#include "platform/drawing_time.h"
#include "platform/machine/current_run.h"

namespace {

// Time owed is let pass once it reaches this: longer than a wait needs to
// show the picture, shorter than a refresh.
constexpr std::uint64_t kStepNs = 5'000'000;

bool g_modelled = false;
std::uint64_t g_owed_ns = 0;

void Pay(std::uint64_t ns) {
  CurrentRun().PassTime(ns / 1000);
  g_owed_ns -= ns / 1000 * 1000;
}

}  // namespace

void ModelDrawingTime() {
  g_modelled = true;
}

void ResetDrawingTime() {
  g_modelled = false;
  g_owed_ns = 0;
}

void ChargeLine(std::uint64_t pixels) {
  if (!g_modelled) return;
  g_owed_ns += pixels * kLineNsPerPixel;
  if (g_owed_ns >= kStepNs) Pay(g_owed_ns);
}

void PayDrawingTime() {
  if (g_owed_ns >= 1000) Pay(g_owed_ns);
}
