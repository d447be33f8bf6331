// The door between the machine and a way of running it (a backend: the SDL
// window, the web page, headless runs). A backend talks to the machine in
// two values only: it posts what its user did as input events through one
// call (PostEvent), and it is handed one frame to show (Backend::Show)
// whenever the picture may be shown; besides, the machine asks it for its
// clock and its waits and tells it the speaker's tones. What an event means
// is decided by the machine, the same for every backend.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_keys.h"
#include "platform/picture.h"

inline constexpr std::uint64_t kNoDeadline = ~std::uint64_t{0};

// What a backend's user did, as it posts it to the machine.
struct InputEvent {
  enum class Kind {
    Key,            // a key that types no text (Enter, an arrow, F1…), as DOS hands it
    Text,           // text the keyboard typed
    PointerDown,    // a finger or the mouse's left button went down on the picture
    PointerUp,      // … and up again: the stroke between is a tap, a long press or a swipe
    PointerCancel,  // the stroke under way is dropped (the pointer left, the system took it)
    Back,           // a right click or the mouse's back button
    Wheel,          // the mouse's wheel turned
    Close,          // the window was closed, the page left: the run ends
    DroppedFile,    // a file dropped on the window
  };
  Kind kind = Kind::Key;
  KeyStroke key{};       // Key
  std::string text{};    // Text: UTF-8; DroppedFile: the file's path
  int x = 0;             // PointerDown, PointerUp: a picture pixel, beyond 0..639 × 0..479
  int y = 0;             //   in the bars beside the picture
  std::uint64_t ms = 0;  // PointerDown, PointerUp: when, in ms of any steady clock
  int notches = 0;       // Wheel: away from the user positive
};

// The one way a backend's input reaches the machine. False once the run is
// to end (closed, or a file dropped on it that starts it again): from then on
// the backend's waits return at once, until the program's next key test ends
// the run.
bool PostEvent(const InputEvent& event);

// The run's settings a backend needs (platform/settings.h reads them all).
struct BackendSettings {
  int scale = 0;                   // KWADRYNA_SCALE: the whole scale asked for; 0 the largest that fits
  bool wholeScalesOnly = false;    // KWADRYNA_SCALE=integer: no sizes between whole scales
  bool fullscreen = false;         // KWADRYNA_FULLSCREEN=1
  bool sound = true;               // KWADRYNA_SOUND
  int volume = 100;                // KWADRYNA_VOLUME: 0 (silent) to 100
  std::string screenshotDir;       // KWADRYNA_SCREENSHOTS; empty: the default folder
  bool takesDroppedFiles = false;  // a file dropped on the program starts it again on that file
};

// What a backend shows, handed over whenever it may show it. Its pointers
// and views stay valid until the next frame.
struct Frame {
  // The picture: the screen in graphics mode, else the text screen drawn in
  // the VGA font; null when the terminal shows the text screens instead.
  const Framebuffer* picture = nullptr;
  bool graphics = false;  // the picture is the screen of graphics mode
  // What changed since the frame before: everything when `whole` (the
  // picture is another, or new), else the rows `changed` and of each of them
  // the `columns` that differ.
  bool whole = true;
  ScreenRows changed;
  const RowColumns* columns = nullptr;
  // The screen's words in reading order, one text a line, UTF-8
  // (platform/screen_words.h).
  std::string_view words;
  // The run's keys as start keys, for a link that leads to this screen;
  // none when they make none (platform/run_keys.h).
  std::string_view linkKeys;
  bool linkable = false;
  // The program's title, naming the file it shows once it shows one.
  std::string_view title;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Microseconds since the run began, virtual in headless runs: the intro's
  // retrace sees the refresh the backend sleeps to.
  virtual std::uint64_t NowUs() = 0;

  // Called by every key test and key read before it looks at the keyboard:
  // posts the input that arrived meanwhile.
  virtual void PollInput() = 0;

  // The picture as it is now, before each of the waits below and whenever
  // graphics mode begins or ends. The backend shows it when it is due.
  virtual void Show(const Frame& frame) = 0;
  // False for a backend that shows nothing (headless runs): it is handed no
  // frames.
  virtual bool ShowsFrames() const { return true; }
  // True for a backend whose runs show their text screens in the terminal
  // they were started from, when they have one (the window's): the frames
  // then have no picture in text mode.
  virtual bool TerminalShowsTextScreens() const { return false; }

  // Called when a key-waiting test found no key, in graphics mode, and in
  // text mode unless the terminal has the keys. `idle` is set when the test
  // before it found none either and the run has nothing of its own to type
  // (core/idle_input.h): the backend may rest there; `waiting` when, besides,
  // nothing observable happened in between: the program only waits, and the
  // backend may block until input or the next moment something is due.
  virtual void AfterEmptyKeyTest(bool idle, bool waiting) = 0;

  // Called, on the same terms, when a key read finds no key and the run has
  // nothing to type; returns when a key may have arrived, or by until_us
  // (kNoDeadline: no limit).
  virtual void WaitForKey(std::uint64_t until_us) = 0;

  // Called by Delay, and when modelled drawing time is to pass: lets time_us
  // pass from from_us, the program's time now (after a delay, that delay's
  // end: delays in a row add up), showing the picture at the refreshes it
  // spans.
  virtual void PassTime(std::uint64_t from_us, std::uint64_t time_us) = 0;

  // Called when the intro finds the retrace bit clear: returns at start_us,
  // the start of the next 60 Hz refresh on the run's clock.
  virtual void WaitForRefresh(std::uint64_t start_us) = 0;

  // Called when the speaker changes: a tone of freq_hz, or 0 for silence, at
  // at_us, the program's time.
  virtual void Speaker(std::uint16_t freq_hz, std::uint64_t at_us) = 0;

  // Called once when the run ends, whichever way, after the last frame and
  // before the terminal is given back and the exit code returned.
  virtual void Shutdown() = 0;
};
