// The window's icon: the picture KWADRYNA_ICON names, as the desktop reads it
// from the window; a file that is no picture is said and the run goes on.
#include <gtest/gtest.h>

// After the test library: X11's headers define None.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/video_mode.h"
#include "tests/window/window_run.h"

namespace {

SDL_Window* ProgramWindow() {
  for (Uint32 id = 1; id < 256; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

// What xprop says of the window's icon property ("" when it cannot ask).
std::string IconProperty(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "";
  const std::string command =
      "xprop -id " + std::to_string(info.info.x11.window) + " _NET_WM_ICON 2>/dev/null";
  std::string said;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) said.append(chunk, n);
    pclose(pipe);
  }
  return said;
}

class WindowIconTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    if (std::system("command -v xprop >/dev/null") != 0) GTEST_SKIP() << "xprop is not installed";
    setenv("KWADRYNA_SOUND", "0", 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent/no-settings", 1);  // no settings file of the user's
  }
  void TearDown() override {
    unsetenv("KWADRYNA_ICON");
    unsetenv("XDG_CONFIG_HOME");
  }
};

TEST_F(WindowIconTest, TheSettingNamesTheWindowsIcon) {
  setenv("KWADRYNA_ICON", KW_TEST_ICON, 1);
  std::string property;
  const int code = RunInWindow("icon", [&property] {
    EnterGraphicsMode();
    KeyPressed();
    property = IconProperty(ProgramWindow());
  });
  EXPECT_EQ(code, 0);
  EXPECT_NE(property.find("Icon (64 x 64)"), std::string::npos) << property;
}

TEST_F(WindowIconTest, AFileThatIsNoPictureIsSaidAndTheWindowOpens) {
  setenv("KWADRYNA_ICON", "/dev/null", 1);
  std::string property;
  testing::internal::CaptureStderr();
  const int code = RunInWindow("no icon", [&property] {
    EnterGraphicsMode();
    KeyPressed();
    property = IconProperty(ProgramWindow());
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "no icon: KWADRYNA_ICON: /dev/null is no PNG picture of at most 1024x1024 pixels\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(property.find("Icon ("), std::string::npos) << property;
}

}  // namespace
