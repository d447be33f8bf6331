#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Stands in between runs, so that platform services called outside
// RunProgram (as unit tests do) find a machine that does nothing.
class NoRunBackend final : public Backend {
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
  void GraphicsMode(bool, const char*) override {}
  void ShowTextScreen(const TextScreen&) override {}
  void Shutdown() override {}
};

NoRunBackend g_no_run;
Backend* g_backend = nullptr;

}  // namespace

void SetCurrentBackend(Backend* backend) {
  g_backend = backend;
}

Backend& CurrentBackend() {
  return g_backend != nullptr ? *g_backend : g_no_run;
}

bool TypeKey(KeyStroke key) {
  return PushKey(key);
}
