#include "tests/window/window_run.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/backends.h"
#include "platform/program.h"
#include "tests/window/no_terminal.h"
#include "tests/window/window_readback.h"
#include "tests/window/x11_typist.h"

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
  const int code = RunProgram(title, 1, argv, Body, MakeShowingBackend);
  g_body = nullptr;
  return code;
}

int RunWhileUserActs(int (*program)(int, const char* const*, BackendMaker), int argc, const char* const* argv,
                     const std::string& disk, const char* title, const std::function<void()>& user) {
  std::atomic<bool> ended{false};
  std::thread acting([&] {
    user();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    while (!ended) {
      TypeInto(XWindowTitled(title), "Escape");  // wakes the wait to see it
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(disk);
  setenv("KWADRYNA_VIDEO", "window", 1);
  const int code = program(argc, argv, MakeShowingBackend);
  ended = true;
  std::filesystem::current_path(before);
  acting.join();
  return code;
}

int RunWithNoTerminal(int (*program)(int, const char* const*, BackendMaker), const char* name,
                      const std::string& folder) {
  const NoTerminal no_terminal;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  setenv("KWADRYNA_VIDEO", "window", 1);
  const char* argv[] = {name};
  const int code = program(1, argv, MakeShowingBackend);
  std::filesystem::current_path(before);
  return code;
}
