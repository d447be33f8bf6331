#include "platform/machine/current_run.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Stands in between runs, so that platform services called outside
// RunProgram (as unit tests do) find a machine that does nothing.
class NoRun final : public Run {
 public:
  std::uint64_t NowUs() override { return 0; }
  bool PollInput() override { return true; }
  void AfterEmptyKeyTest(bool, bool) override {}
  void WaitForKey() override {
    std::fputs("a key read outside a run would wait forever\n", stderr);
    std::abort();
  }
  void PassTime(std::uint64_t) override {}
  void WaitForNextRefresh() override {}
  void Speaker(std::uint16_t) override {}
  void GraphicsMode(bool) override {}
  void TextScreenChanged() override {}
};

NoRun g_no_run;
Run* g_run = nullptr;

}  // namespace

void SetCurrentRun(Run* run) {
  g_run = run;
}

Run& CurrentRun() {
  return g_run != nullptr ? *g_run : g_no_run;
}
