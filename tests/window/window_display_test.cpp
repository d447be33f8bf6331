// The window as a user meets it: the framebuffer shown sharp and scaled, keys
// arriving as DOS delivers them, the window's own keys, the window's end.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/drawing_time.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/video_mode.h"
#include "tests/window/window_readback.h"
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

// How many of the window's pixels differ from the framebuffer scaled by a
// whole factor into its place (black around it).
long WrongPixels(SDL_Window* window, int& width, int& height) {
  const WindowPixels shown = ReadWindowBack(window);
  width = shown.width;
  height = shown.height;
  const PictureRect fit = FitPicture(width, height, true);
  long wrong = width == 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inside = x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height;
      const Rgb expected = inside ? kVgaPalette[Screen()[static_cast<std::size_t>(
                                        (y - fit.y) * kScreenHeight / fit.height * kScreenWidth +
                                        (x - fit.x) * kScreenWidth / fit.width)]]
                                  : Rgb{0, 0, 0};
      const ShownRgb& seen = shown.At(x, y);
      wrong += seen.r != expected.r || seen.g != expected.g || seen.b != expected.b;
    }
  }
  return wrong;
}

// A blue picture crossed by a one-pixel white line each way.
constexpr int kLineRow = 201;
constexpr int kLineColumn = 301;
void DrawCross() {
  EnterGraphicsMode();
  Screen().fill(1);
  for (int x = 0; x < kScreenWidth; ++x) Screen()[static_cast<std::size_t>(kLineRow * kScreenWidth + x)] = 15;
  for (int y = 0; y < kScreenHeight; ++y)
    Screen()[static_cast<std::size_t>(y * kScreenWidth + kLineColumn)] = 15;
}

// Where the picture shows: the smallest rectangle holding every pixel that is not black.
PictureRect ShownPlace(const WindowPixels& shown) {
  int left = shown.width, top = shown.height, right = -1, bottom = -1;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      const ShownRgb& p = shown.At(x, y);
      if (p.r == 0 && p.g == 0 && p.b == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  return {left, top, right - left + 1, bottom - top + 1};
}

// A one-pixel line stays crisp: across it, at most three output pixels show
// any of its white, side by side, and one of them shows most of it. `at`
// walks across the line from `from` to `to`.
template <typename At>
void ExpectCrisp(const At& at, int from, int to, const char* what) {
  int first = -1, last = -1, brightest = 0;
  for (int i = from; i < to; ++i) {
    const int white = at(i).r;  // the blue around it has no red
    if (white <= 16) continue;
    if (first < 0) first = i;
    last = i;
    brightest = std::max(brightest, white);
  }
  ASSERT_GE(first, 0) << what << ": the line is not shown";
  EXPECT_LE(last - first + 1, 3) << what;
  EXPECT_GE(brightest, 0xFF * 6 / 10) << what;
}

// The picture fills the largest 4:3 area of the window, centred, and its
// lines stay crisp.
void ExpectSharpFill(SDL_Window* window) {
  const WindowPixels shown = ReadWindowBack(window);
  ASSERT_GT(shown.width, 0);
  const PictureRect place = ShownPlace(shown);
  EXPECT_EQ(place, FitPicture(shown.width, shown.height, false)) << shown.width << "x" << shown.height;
  EXPECT_LE(std::abs(place.width * 3 - place.height * 4), 4);
  EXPECT_LE(std::abs(2 * place.x + place.width - shown.width), 1);
  EXPECT_LE(std::abs(2 * place.y + place.height - shown.height), 1);
  const int line_y = place.y + (kLineRow * place.height + place.height / 2) / kScreenHeight;
  const int line_x = place.x + (kLineColumn * place.width + place.width / 2) / kScreenWidth;
  const int column = place.x + place.width / 2;
  const int row = place.y + place.height * 3 / 4;
  ExpectCrisp([&](int y) { return shown.At(column, y); }, line_y - 6, line_y + 7, "the row");
  ExpectCrisp([&](int x) { return shown.At(x, row); }, line_x - 6, line_x + 7, "the column");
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

TEST_F(WindowDisplayTest, WholeScalesShowEveryPixelAsASquare) {
  setenv("KWADRYNA_SCALE", "integer", 1);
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

    SDL_SetWindowSize(window, 1000, 700);  // whole scales only: 1, letterboxed
    Idle();
    EXPECT_EQ(WrongPixels(window, width, height), 0);
    EXPECT_EQ(width, 1000);

    Screen()[0] = 15;  // one pixel changed is shown too
    MarkScreenRowsChanged(0, 0);
    Idle();
    EXPECT_EQ(WrongPixels(window, width, height), 0);
  });
  EXPECT_EQ(code, 0);
  unsetenv("KWADRYNA_SCALE");
}

TEST_F(WindowDisplayTest, ResizedWindowsFillTheLargest4To3AreaSharply) {
  const int code = RunInWindow("resized", [] {
    DrawCross();
    Idle();
    SDL_Window* window = ProgramWindow();
    ASSERT_NE(window, nullptr);
    for (const auto& [width, height] :
         {std::pair{1000, 700}, std::pair{1024, 768}, std::pair{800, 900}, std::pair{500, 400}}) {
      SDL_SetWindowSize(window, width, height);
      Idle();
      ExpectSharpFill(window);
    }
  });
  EXPECT_EQ(code, 0);
}

TEST_F(WindowDisplayTest, TheWindowShrinksNoSmallerThanHalfThePicture) {
  const int code = RunInWindow("shrunk", [] {
    DrawCross();
    Idle();
    SDL_Window* window = ProgramWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 100, 80);
    Idle();
    const WindowPixels shown = ReadWindowBack(window);
    EXPECT_EQ(shown.width, 320);
    EXPECT_EQ(shown.height, 240);
    EXPECT_EQ(ShownPlace(shown), (PictureRect{0, 0, 320, 240}));
  });
  EXPECT_EQ(code, 0);
}

TEST_F(WindowDisplayTest, TheScaleSettingSizesTheWindowAsFarAsItFits) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"1", 640, ""},
      {"3", 1280, "scaled: KWADRYNA_SCALE=3 does not fit the screen; 2 is used\n"},
      {"integer", 1280, ""},
  };
  for (const auto& [scale, expected_width, expected_error] : cases) {
    setenv("KWADRYNA_SCALE", scale, 1);
    testing::internal::CaptureStderr();
    const int code = RunInWindow("scaled", [expected_width = expected_width] {
      DrawPattern();
      Idle();
      int width = 0;
      int height = 0;
      EXPECT_EQ(WrongPixels(ProgramWindow(), width, height), 0);
      EXPECT_EQ(width, expected_width);
      EXPECT_EQ(height, expected_width * 3 / 4);
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected_error) << scale;
    EXPECT_EQ(code, 0);
  }
  unsetenv("KWADRYNA_SCALE");
}

// Run on a 1366×768 screen (its own test): full screen fills 1024×768 of it.
TEST_F(WindowDisplayTest, FullScreenFillsTheLargest4To3Area) {
  setenv("KWADRYNA_FULLSCREEN", "1", 1);
  const int code = RunInWindow("fullscreen", [] {
    DrawCross();
    Idle();
    GiveWholeScreen(ProgramWindow());
    Idle();
    const WindowPixels shown = ReadWindowBack(ProgramWindow());
    EXPECT_EQ(shown.width, 1366);
    EXPECT_EQ(shown.height, 768);
    EXPECT_EQ(ShownPlace(shown), (PictureRect{171, 0, 1024, 768}));
    ExpectSharpFill(ProgramWindow());
  });
  EXPECT_EQ(code, 0);
  unsetenv("KWADRYNA_FULLSCREEN");
}

TEST_F(WindowDisplayTest, TheWindowCarriesTheProgramsIcon) {
  const int code = RunInWindow("icon", [] {
    EnterGraphicsMode();
    const WindowPixels icon = ReadWindowIcon(ProgramWindow());
    ASSERT_EQ(icon.width, 32);
    ASSERT_EQ(icon.height, 32);
    const auto is = [](const ShownRgb& p, int colour) {
      return p.r == kVgaPalette[colour].r && p.g == kVgaPalette[colour].g && p.b == kVgaPalette[colour].b;
    };
    EXPECT_TRUE(is(icon.At(0, 0), 7));     // the light grey frame
    EXPECT_TRUE(is(icon.At(4, 16), 1));    // blue around the letter
    EXPECT_TRUE(is(icon.At(12, 12), 14));  // the yellow K's stem
  });
  EXPECT_EQ(code, 0);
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

// The window after frames that changed a little holds what drawing the
// picture whole gives: lines and pixels drawn between frames, at a whole
// scale and between whole scales.
TEST_F(WindowDisplayTest, ChangedFramesShowWhatAWholeRedrawShows) {
  const int code = RunInWindow("changed", [] {
    std::int16_t driver = kVgaDriver;
    std::int16_t mode = kVgaHiMode;
    InitGraph(driver, mode, KW_DISK_DIR);
    SDL_Window* window = ProgramWindow();
    ASSERT_NE(window, nullptr);
    for (const auto& [width, height] : {std::pair{1280, 960}, std::pair{1000, 750}}) {
      SDL_SetWindowSize(window, width, height);
      DrawPattern();
      MarkScreenRowsChanged(0, kScreenHeight - 1);  // drawn past the library
      Idle();
      for (std::int16_t i = 0; i < 12; ++i) {
        SetColor(static_cast<std::int16_t>(i % 16));
        Line(static_cast<std::int16_t>(17 + i * 40), 3, static_cast<std::int16_t>(600 - i * 7),
             static_cast<std::int16_t>(470 - i * 31));
        Line(0, static_cast<std::int16_t>(100 + i), 639, static_cast<std::int16_t>(100 + i));
        Idle();
      }
      const WindowPixels changed = ReadWindowBack(window);
      // Another size and back: the picture is drawn whole.
      SDL_SetWindowSize(window, 800, 600);
      Idle();
      SDL_SetWindowSize(window, width, height);
      Idle();
      const WindowPixels whole = ReadWindowBack(window);
      ASSERT_EQ(changed.width, width);
      ASSERT_EQ(whole.width, width);
      long differing = 0;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const ShownRgb& a = changed.At(x, y);
          const ShownRgb& b = whole.At(x, y);
          differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
      EXPECT_EQ(differing, 0) << width << "x" << height;
    }
  });
  EXPECT_EQ(code, 0);
}

// How many rows of the text area the window shows wiped: not the green they
// were painted, seen down one column of the picture at scale 2.
int ShownWipedRows(SDL_Window* window) {
  const WindowPixels column = ReadWindowBack(window, WindowPart{2 * 300, 2 * 119, 1, 2 * (429 - 119 + 1)});
  int wiped = 0;
  for (int y = 0; y < column.height; y += 2) {
    const ShownRgb& shown = column.At(0, y);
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
      // Read back from the server once in a while: each reading takes some
      // of the time the lines are modelled to take.
      if ((y - 119) % 16 != 0) continue;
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
