#include "tests/window/window_run.h"

#include <cstdlib>

#include "platform/program.h"

namespace {

const std::function<void()>* g_body = nullptr;

void Body() {
  (*g_body)();
}

}  // namespace

int RunInWindow(const char* title, const std::function<void()>& body) {
  setenv("KWADRYNA_VIDEO", "window", 1);
  g_body = &body;
  const char* argv[] = {title};
  const int code = RunProgram(title, 1, argv, Body);
  g_body = nullptr;
  return code;
}
