// The web backend: the program in a web page. Time is the page's clock, and
// every wait suspends the program and gives the browser its thread back
// until a key is typed or the time is due, so a waiting page costs nothing.
// The frames' pictures are handed to the page (page_picture.h), which shows
// them at its next animation frame; the speaker is the page's Web Audio
// square wave.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/backends.h"
#include "platform/refresh_clock.h"
#include "platform/web/page_bridge.h"
#include "platform/web/page_picture.h"

namespace {

constexpr double kNever = -1;
// A program that acts between its key tests is not waiting for a key: at
// its idle points it gives the page a millisecond.
constexpr double kBusyIdleMs = 1;
// A program that neither waits nor tests keys still lets the page run now and then.
constexpr double kLongestRunMs = 100;

// The controls with a name as page_bridge.h hands them to the page.
std::string ControlLines(std::span<const Frame::Control> controls) {
  std::string lines;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].name.empty()) continue;
    lines += std::to_string(i) + (controls[i].selected ? '*' : ' ');
    lines += controls[i].name;
    lines += '\n';
  }
  return lines;
}

class WebBackend final : public Backend {
 public:
  explicit WebBackend(const BackendSettings& settings) {
    PageBegin(settings.scale, settings.sound);
    // The run's setting up and its first screen in tasks of their own: on a
    // slow phone neither keeps the page from answering for long. The run's
    // clock starts after.
    Wait(PageNowMs(), false);
    start_ms_ = PageNowMs();
    last_yield_ms_ = start_ms_;
  }

  std::uint64_t NowUs() override { return static_cast<std::uint64_t>((PageNowMs() - start_ms_) * 1000); }

  void PollInput() override {
    if (PageNowMs() > last_yield_ms_ + kLongestRunMs) Wait(0, true);
    if (end_asked_) {
      PostEvent({.kind = InputEvent::Kind::Close});
      return;
    }
    InputEvent event;
    while (PageTakeKey(event)) PostEvent(event);
    while (PageTakePointer(event)) PostEvent(event);
  }

  // Entering graphics mode, mostly at a program's start, gives the page a
  // moment: the drawing of the first screen is a task of its own.
  void Show(const Frame& frame) override {
    const bool entering = frame.graphics && !graphics_;
    graphics_ = frame.graphics;
    picture_ = frame.picture;
    AddChanges(changes_, frame);
    words_ = frame.words;
    fixed_words_ = frame.fixedWords;
    controls_ = frame.controls;
    link_keys_ = frame.linkKeys;
    linkable_ = frame.linkable;
    KeepAnnouncement(announcement_, frame);
    if (entering) Wait(PageNowMs(), false);
  }

  // A program that only waits sleeps until a key or a pointer comes; one that
  // acts between its key tests gives the page a moment at each idle point.
  void AfterEmptyKeyTest(bool idle, bool waiting) override {
    if (idle) RestUntil(waiting ? kNever : PageNowMs() + kBusyIdleMs);
  }

  void WaitForKey(std::uint64_t until_us) override {
    RestUntil(until_us == kNoDeadline ? kNever : start_ms_ + static_cast<double>(until_us) / 1000);
  }

  void PassTime(std::uint64_t from_us, std::uint64_t time_us) override {
    const std::uint64_t until_us = from_us + time_us;
    HandOverIfDue();
    while (!end_asked_ && NowUs() < until_us) Wait(start_ms_ + static_cast<double>(until_us) / 1000, false);
  }

  void WaitForRefresh(std::uint64_t start_us) override {
    HandOverIfDue();
    const double start_ms = start_ms_ + static_cast<double>(start_us) / 1000;
    while (!end_asked_ && PageNowMs() < start_ms) Wait(start_ms, false);
    if (!end_asked_) PageWaitUntilShown();
  }

  void Speaker(std::uint16_t freq_hz, std::uint64_t at_us) override {
    PageSpeaker(end_asked_ ? 0 : freq_hz, static_cast<double>(at_us) / 1000);
  }

  // The last screen stays on the page.
  void Shutdown() override { HandOver(); }

 private:
  void Wait(double until_ms, bool wake_on_key) {
    PageWait(until_ms, wake_on_key);
    last_yield_ms_ = PageNowMs();
    // The run ends at the next key test; until then the waits return at once.
    end_asked_ = end_asked_ || PageEndAsked();
  }

  // An idle point: the picture handed over, then a wait a key ends.
  void RestUntil(double until_ms) {
    HandOver();
    PageIdlePoint();
    Wait(until_ms, true);
  }

  // Hands the picture to the page, with its words, when it changed; and
  // the screen's announcement when there is a new one.
  void HandOver() {
    last_hand_over_refresh_ = RefreshIndex(NowUs());
    if (AnyChanges(changes_) && picture_ != nullptr) {
      PictureRect changed;
      const std::uint32_t* rgba = KeepPagePicture(*picture_, changes_, changed);
      if (changed.width > 0) PageShowPicture(rgba, changed);
      const std::string_view main = words_.substr(0, words_.size() - fixed_words_.size());
      PageWords(std::string(main).c_str(), std::string(fixed_words_).c_str(), ControlLines(controls_).c_str(),
                linkable_ ? std::string(link_keys_).c_str() : nullptr);
      ForgetChanges(changes_);
    }
    if (TakeNewAnnouncement(announcement_)) PageAnnounce(announcement_.text.c_str());
  }

  // While the program draws between its waits, its picture is handed over
  // once per refresh at most, and a new one at once.
  void HandOverIfDue() {
    if (changes_.whole || RefreshIndex(NowUs()) != last_hand_over_refresh_) HandOver();
  }

  double start_ms_ = 0;
  double last_yield_ms_ = 0;
  // The last frame's.
  const Framebuffer* picture_ = nullptr;
  bool graphics_ = false;
  std::string_view words_;
  std::string_view fixed_words_;
  std::span<const Frame::Control> controls_;
  std::string_view link_keys_;
  bool linkable_ = false;
  KeptAnnouncement announcement_;
  PictureChanges changes_;  // since the picture was last handed over
  std::uint64_t last_hand_over_refresh_ = ~std::uint64_t{0};
  bool end_asked_ = false;  // the page asked the program to end, as if closed
};

}  // namespace

std::unique_ptr<Backend> MakeShowingBackend(const BackendSettings& settings) {
  return std::make_unique<WebBackend>(settings);
}
