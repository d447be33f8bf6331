// The window as a user meets it: the framebuffer shown sharp and scaled, keys
// arriving as DOS delivers them, the window's own keys, the window's end.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/program.h"
#include "platform/video_mode.h"
#include "platform/window/picture_scale.h"
#include "tests/window/window_run.h"
#include "tests/window/x11_typist.h"

namespace {

namespace fs = std::filesystem;

bool DisplayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const bool real = std::string(SDL_GetCurrentVideoDriver()) == "x11" ||
                    std::string(SDL_GetCurrentVideoDriver()) == "wayland";
  SDL_Quit();
  return real;
}

SDL_Window* ProgramWindow() {
  for (Uint32 id = 1; id < 256; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

void DrawPattern() {
  EnterGraphicsMode();
  Framebuffer& screen = Screen();
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      screen[static_cast<std::size_t>(y * kScreenWidth + x)] =
          static_cast<std::uint8_t>((x / 3 + y / 5 + x * y) % 16);
}

// Lets the waits show the picture: a few refreshes of delay (a key test
// that only waits would block until input).
void Idle() {
  Delay(100);
}

// How many of the window's pixels differ from the framebuffer scaled into
// its place (black around it).
long WrongPixels(SDL_Window* window, int& width, int& height) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  width = surface->w;
  height = surface->h;
  const PictureRect fit = FitPicture(width, height);
  long wrong = 0;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) {
      const bool inside = x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height;
      const Rgb expected = inside ? kVgaPalette[Screen()[static_cast<std::size_t>(
                                        (y - fit.y) * kScreenHeight / fit.height * kScreenWidth +
                                        (x - fit.x) * kScreenWidth / fit.width)]]
                                  : Rgb{0, 0, 0};
      Rgb shown{};
      SDL_GetRGB(row[x], surface->format, &shown.r, &shown.g, &shown.b);
      wrong += shown.r != expected.r || shown.g != expected.g || shown.b != expected.b;
    }
  }
  return wrong;
}

void PushKey(SDL_Keycode key, std::uint16_t modifiers = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);
}

void PushText(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
  SDL_PushEvent(&event);
}

std::string ReadKeys(std::size_t count) {
  std::string keys;
  while (keys.size() < count) keys += ReadKey();
  return keys;
}

class WindowDisplayTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!DisplayAvailable()) GTEST_SKIP() << "no display";
    unsetenv("KWADRYNA_SCALE");
    unsetenv("KWADRYNA_FULLSCREEN");
    setenv("KWADRYNA_SOUND", "0", 1);
  }
};

TEST_F(WindowDisplayTest, ShowsTheFramebufferScaledSharpAndLetterboxed) {
  const int code = RunInWindow("pattern", [] {
    DrawPattern();
    Idle();
    SDL_Window* window = ProgramWindow();
    ASSERT_NE(window, nullptr);
    int width = 0;
    int height = 0;
    EXPECT_EQ(WrongPixels(window, width, height), 0);
    // The desktop is 1280×1024: scale 2 is the largest that fits.
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 960);

    for (const auto& [new_width, new_height] : {std::pair{1000, 700}, std::pair{400, 500}}) {
      SDL_SetWindowSize(window, new_width, new_height);
      Idle();
      EXPECT_EQ(WrongPixels(window, width, height), 0) << new_width << "x" << new_height;
      EXPECT_EQ(width, new_width);
    }

    Screen()[0] = 15;  // one pixel changed is shown too
    MarkScreenRowsChanged(0, 0);
    Idle();
    EXPECT_EQ(WrongPixels(window, width, height), 0);
  });
  EXPECT_EQ(code, 0);
}

TEST_F(WindowDisplayTest, TheScaleSettingSizesTheWindow) {
  const std::pair<const char*, int> cases[] = {{"1", 640}, {"3", 1920}};
  for (const auto& [scale, expected_width] : cases) {
    setenv("KWADRYNA_SCALE", scale, 1);
    const int code = RunInWindow("scaled", [expected_width = expected_width] {
      DrawPattern();
      Idle();
      int width = 0;
      int height = 0;
      EXPECT_EQ(WrongPixels(ProgramWindow(), width, height), 0);
      EXPECT_EQ(width, expected_width);
      EXPECT_EQ(height, expected_width * 3 / 4);
    });
    EXPECT_EQ(code, 0);
  }
  unsetenv("KWADRYNA_SCALE");
}

TEST_F(WindowDisplayTest, KeysArriveAsDosKeysInOrder) {
  const fs::path shots = fs::temp_directory_path() / ("kw-window-shots-" + std::to_string(getpid()));
  fs::remove_all(shots);
  fs::create_directories(shots);
  setenv("KWADRYNA_SCREENSHOTS", shots.c_str(), 1);
  const int code = RunInWindow("keys", [] {
    DrawPattern();
    Idle();
    SDL_Window* window = ProgramWindow();
    ASSERT_NE(window, nullptr);
    PushKey(SDLK_RETURN);
    PushKey(SDLK_UP);
    PushText("a+=");
    PushKey(SDLK_RETURN, KMOD_LALT);  // the window's own keys reach no program
    PushKey(SDLK_F12);
    PushKey(SDLK_F1);
    PushText("ąŁ€ ");
    PushKey(SDLK_DELETE);
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_TAB);
    EXPECT_EQ(ReadKeys(16), std::string("\r\0Ha+=\0;\x86\x9C \0S\x1B\x08\t", 16));
    EXPECT_FALSE(KeyPressed());
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
    PushKey(SDLK_RETURN, KMOD_LALT);
    Idle();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(width, 1280);  // back from fullscreen at the same scale
    EXPECT_EQ(height, 960);

    // Typed far ahead of the program: more than the keyboard buffer holds.
    std::string typed;
    for (int i = 0; i < 200; ++i) {
      const char text[2] = {static_cast<char>('a' + i % 26), 0};
      PushText(text);
      typed += text[0];
    }
    Idle();
    EXPECT_EQ(ReadKeys(typed.size()), typed);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::exists(shots / "keys-0001.png"));
  fs::remove_all(shots);
}

TEST_F(WindowDisplayTest, ClosingTheWindowEndsTheProgram) {
  for (const Uint32 type : {Uint32{SDL_QUIT}, Uint32{SDL_WINDOWEVENT}}) {
    bool ended_by_key = false;
    const int code = RunInWindow("closing", [&] {
      DrawPattern();
      SDL_Event event{};
      event.type = type;
      event.window.event = SDL_WINDOWEVENT_CLOSE;
      event.window.windowID = SDL_GetWindowID(ProgramWindow());
      SDL_PushEvent(&event);
      ReadKey();
      ended_by_key = true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(ended_by_key);
  }
}

TEST_F(WindowDisplayTest, AWaitingProgramSleepsUntilAKeyWakesIt) {
  int empty_tests = 0;
  char key = 0;
  const int code = RunInWindow("waiting", [&] {
    DrawPattern();
    Idle();
    std::thread typist = TypeLater(ProgramWindow(), "a", 300);
    while (!KeyPressed()) ++empty_tests;
    key = ReadKey();
    typist.join();
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(key, 'a');
  // Blocked, not polling: a poll a millisecond would have tested some 300 times.
  EXPECT_LE(empty_tests, 4);
}

// How many rows of the text area the window shows wiped: not the green they
// were painted, seen down one column of the picture at scale 2.
int ShownWipedRows(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  int wiped = 0;
  for (int y = 119; y <= 429; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + 2 * y * surface->pitch);
    Rgb shown{};
    SDL_GetRGB(row[2 * 300], surface->format, &shown.r, &shown.g, &shown.b);
    wiped += shown.g != kVgaPalette[2].g || shown.b != kVgaPalette[2].b;
  }
  return wiped;
}

TEST_F(WindowDisplayTest, ModelledLinesShowAWipeSweepingDown) {
  std::set<int> part_way;
  const int code = RunInWindow("wipe", [&] {
    std::int16_t driver = kVgaDriver;
    std::int16_t mode = kVgaHiMode;
    InitGraph(driver, mode, KW_DISK_DIR);
    SetColor(2);
    for (std::int16_t y = 119; y <= 429; ++y) Line(54, y, 590, y);
    Idle();
    ModelDrawingTime();
    for (std::int16_t y = 119; y <= 429; y = static_cast<std::int16_t>(y + 2)) {
      SetColor(0);
      Line(54, y, 590, y);
      SetColor(1);
      Line(54, static_cast<std::int16_t>(y + 1), 590, static_cast<std::int16_t>(y + 1));
      const int wiped = ShownWipedRows(ProgramWindow());
      if (wiped > 0 && wiped < 311) part_way.insert(wiped);
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_GE(part_way.size(), 2u);
}

TEST(WindowWithoutDisplay, SaysWhatToDoAndEndsWithOne) {
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display != nullptr ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("KWADRYNA_SOUND", "0", 1);
  testing::internal::CaptureStderr();
  bool drew = false;
  const int code = RunInWindow("nodisplay", [&] {
    EnterGraphicsMode();
    drew = true;
  });
  const std::string error = testing::internal::GetCapturedStderr();
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(drew);
  EXPECT_EQ(error, "nodisplay: no display; KWADRYNA_VIDEO=headless runs without one\n");
}

}  // namespace
