// The door between the machine and a way of running it (a backend: the SDL
// window, the web page, headless runs), and the whole of the platform a
// backend sees. A backend talks to the machine in two values only: it posts
// what its user did as input events through one call (PostEvent), and it is
// handed one frame to show (Backend::Show) whenever the picture may be
// shown; besides, the machine asks it for its clock and its waits and tells
// it the speaker's tones. What an event means is decided by the machine, the
// same for every backend. Below the interface: the rules every backend shows
// the picture by (where it goes, scaled or smoothed), and the few things a
// backend may ask the run for (a line for the user, a screenshot, the end).
// The machine's side of all of it is in platform/backend/.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    StartAgain,     // the program to start again in place, its start keys in `text` (a search result)
    Control,        // a control of the frame's words activated: its keys are typed as a tap's
  };
  Kind kind = Kind::Key;
  KeyStroke key{};       // Key
  std::string text{};    // Text: UTF-8; DroppedFile: the file's path; StartAgain: key tokens
  int x = 0;             // PointerDown, PointerUp: a picture pixel, beyond 0..639 × 0..479
  int y = 0;             //   in the bars beside the picture
  std::uint64_t ms = 0;  // PointerDown, PointerUp: when, in ms of any steady clock
  int notches = 0;       // Wheel: away from the user positive
  int control = 0;       // Control: its index among the frame's controls
};

// The one way a backend's input reaches the machine. False once the run is
// to end (closed, or a file dropped on it that starts it again): from then on
// the backend's waits return at once, until the program's next key test ends
// the run. StartAgain ends the run at its next key test too, but the program
// starts again in the same backend, which goes on (true): what it posts
// before the new run begins is dropped, and closing it cancels the start.
bool PostEvent(const InputEvent& event);

// The run's settings a backend needs (platform/settings.h reads them all).
struct BackendSettings {
  int scale = 0;                   // KWADRYNA_SCALE: the whole scale asked for; 0 the largest that fits
  bool wholeScalesOnly = false;    // KWADRYNA_SCALE=integer: no sizes between whole scales
  bool fullscreen = false;         // KWADRYNA_FULLSCREEN=1
  bool sound = true;               // KWADRYNA_SOUND
  int volume = 100;                // KWADRYNA_VOLUME: 0 (silent) to 100
  bool takesDroppedFiles = false;  // a file dropped on the program starts it again on that file
  std::string iconPath;            // KWADRYNA_ICON: the window's icon, a PNG file; empty: the drawn one
  // KWADRYNA_SPEECH: the window speaks the screen while the desktop's screen
  // reader runs (Desktop), always, or never.
  enum class Speech { Desktop, On, Off };
  Speech speech = Speech::Desktop;
  std::string programName;  // as the program's messages name it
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
  // The end of `words` that holds the screen's fixed parts (masthead, key
  // help, "strona X z Y"), after its main content: empty when it has none.
  std::string_view fixedWords;
  // What the platform said last of the screen as it changed
  // (platform/screen_announcement.h): a new screen's title and current item,
  // the selection, "strona 3 z 7". UTF-8, one line; `number` rises with
  // each announcement, from run to run of the process, 0 none yet, so that a
  // backend presents each once.
  struct Announcement {
    std::string_view text;
    std::uint64_t number = 0;
  };
  Announcement announcement;
  // The screen's pointer areas as controls (platform/screen_words.h), as the
  // screen declared them: a backend may offer them to act on, each posted
  // by its index as a Control event.
  struct Control {
    std::string_view name;  // UTF-8, as the screen names it; empty: it has no name
    std::span<const KeyStroke> keys;
    bool selected = false;  // the screen's selected item
    TextBox box;
  };
  std::span<const Control> controls;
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

// Thrown by a backend that cannot show the run (no display for its window,
// an X error): the run ends with exit code 1, and `message` is said after
// the program's name once the terminal is the user's again.
struct BackendFailure {
  std::string message;
};

// The frames' last announcement as a backend keeps it from frame to frame,
// so that it presents each once, when it may.
struct KeptAnnouncement {
  std::string text;
  std::uint64_t number = 0;     // the frames' last
  std::uint64_t presented = 0;  // the last one presented
};

// Keeps the frame's announcement when it is a new one.
void KeepAnnouncement(KeptAnnouncement& kept, const Frame& frame);
// True once for each new announcement kept: it is to be presented now.
bool TakeNewAnnouncement(KeptAnnouncement& kept);

// --- The picture at a size -------------------------------------------------

// The picture's changes a backend has been handed and not shown yet,
// gathered from frame to frame until it shows the picture.
struct PictureChanges {
  bool whole = true;     // all of it, changed or not: another picture, or a new place for it
  ScreenRows rows;       // else these rows, and of each of them
  RowColumns columns{};  // the columns that changed
};

// Adds a frame's changes to those not shown yet; or changes gathered
// elsewhere.
void AddChanges(PictureChanges& changes, const Frame& frame);
void AddChanges(PictureChanges& changes, const PictureChanges& more);
// Whether anything is to be shown.
bool AnyChanges(const PictureChanges& changes);
// The picture was shown: nothing is owed.
void ForgetChanges(PictureChanges& changes);

// Where the picture goes in an output, in output pixels.
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PictureRect&) const = default;
};

struct PicturePoint {
  int x = 0, y = 0;
  bool operator==(const PicturePoint&) const = default;
};

// The largest 4:3 size within width × height whose width is a multiple of
// `step` (at the top left).
PictureRect LargestPicture(int width, int height, int step);

// The picture's place in an output of the given size: the largest 4:3 area,
// its width a multiple of 4, centred; with whole scales only, the largest
// whole multiple that fits (the 4:3 area when not even 1 does).
PictureRect FitPicture(int output_width, int output_height, bool whole_scales_only);

// The picture pixel shown at output point (x, y) with the picture at `fit`;
// in the bars around it, beyond 0..639 and 0..479.
PicturePoint PicturePixelAt(const PictureRect& fit, int x, int y);

// The whole scale the picture is first enlarged to before it is smoothed
// down to `fit`: the smallest one at least as large.
int EnlargingScale(const PictureRect& fit);

// 32-bit output pixels to draw the picture into.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitchPixels = 0;  // pixels from one row to the next
};

// The picture's rows first to last, the ones to draw anew.
struct SourceRows {
  int first = 0;
  int last = kScreenHeight - 1;
};

// Every column of every row asked for: the whole picture.
inline bool WholePicture(SourceRows rows, const RowColumns* columns) {
  return rows.first == 0 && rows.last == kScreenHeight - 1 && columns == nullptr;
}

// The parts of an output drawn anew, for sending only them on: bands of at
// most kStripRows rows, each with the output columns drawn in any of its rows.
// Past kMostStrips bands the last one grows to hold the rest.
struct OutputStrips {
  static constexpr int kStripRows = 16;
  static constexpr int kMostStrips = 160;
  std::array<PictureRect, kMostStrips> strips{};
  int count = 0;
};

// Output pixels `from` to `to` of row y were drawn anew.
void AddDrawnSpan(OutputStrips& drawn, int y, int from, int to);

// The number of pixels the strips hold.
long long StripPixels(const OutputStrips& drawn);

// The picture scaled by nearest pixel, so a whole scale gives sharp squares:
// fills `target` with the picture in `fit` (colours: the 16 palette colours
// as the target holds them) and `black` around it. With only some rows, only
// the output rows that show them are drawn, and the output rows they span are
// returned. With `columns` too, only the output pixels that show those
// columns of each row are drawn, and the bars are left as they are. With
// `drawn`, the strips drawn are added to it.
SourceRows ScalePicture(const Framebuffer& picture, const std::array<std::uint32_t, 16>& colours,
                        std::uint32_t black, const PictureRect& fit, const PixelTarget& target,
                        SourceRows rows = {}, const RowColumns* columns = nullptr,
                        OutputStrips* drawn = nullptr);

// The picture at any size between whole scales, sharp: as if enlarged by the
// smallest whole scale at least as large and then smoothed down (bilinear) to
// the exact size, so an output pixel blends at most the two picture pixels on
// either side of an edge, each way. Drawn as ScalePicture draws; with
// `columns`, only the output pixels that blend those columns of each row.
SourceRows SmoothPicture(const Framebuffer& picture, const std::array<std::uint32_t, 16>& colours,
                         std::uint32_t black, const PictureRect& fit, const PixelTarget& target,
                         SourceRows rows = {}, const RowColumns* columns = nullptr,
                         OutputStrips* drawn = nullptr);

// --- What a backend may ask of the run ---------------------------------------

// A line the issue's search found, as a find line shows it: the line, where
// it stands (its section, "2 ROZRYWKA", its article's title, its page in the
// magazine), and the start keys that open the magazine there (key tokens,
// for StartAgain). UTF-8.
struct FoundLine {
  std::string text;
  std::string section;
  std::string title;
  int page = 1;
  std::string startKeys;
};

// Whether the run's program offers the issue's search (the magazine does,
// program.h's OfferFind), and the lines it finds for what was typed, in the
// issue's order; none for an empty query.
bool FindOffered();
std::vector<FoundLine> FindInIssue(std::string_view typed);

// A line of text (UTF-8) in the PC's 8×16 font, `scale` times as large, each
// character's cell at (x, y) on, `ink` on `paper`, clipped to the target;
// a character the font lacks as its plain letter, else '?'. Returns the
// width drawn, in output pixels.
int DrawTextLine(const PixelTarget& target, int x, int y, int scale, std::string_view utf8, std::uint32_t ink,
                 std::uint32_t paper);

// A line for the user on standard error, after the program's name; held
// while a text screen has the terminal.
void TellUser(const std::string& line);

// The user's language's text for `english`, one of the programs' own words
// (platform/translation.h; tools/update-translations.sh gathers it): what a
// backend tells its user, by TellUser, BackendFailure or in its window.
[[gnu::format_arg(1)]] const char* TranslatedForUser(const char* english);

// The picture saved as the run's next screenshot (KWADRYNA_SCREENSHOTS, else
// the default folder; numbered, never over another file). Returns what the
// user is told, which is said on standard error too.
std::string TakeScreenshot(const Framebuffer& picture);

// The window's icon as RGBA rows: the PNG file `path` names (the launchers
// name the installed icon), else, and when that is no PNG picture of at most
// 1024×1024 pixels (which the user is told), a "K" of the PC font in yellow
// on blue, framed in light grey. Native builds only.
struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};
IconPicture WindowIcon(const std::string& path);

// Whether a signal has asked the run to end: a backend's own wait that does
// not return to the program's next key test checks it as it wakes.
bool EndSignalled();

// Ends the process at once, for a backend whose connection is lost (the X
// server gone): the final snapshot and the trace finished, the terminal given
// back, `message` said after the program's name, exit with `code`. Never
// touches the backend again.
[[noreturn]] void EndRunAtOnce(int code, const std::string& message);
