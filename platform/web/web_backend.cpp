// The web backend: the program in a web page. Time is the page's clock, and
// every wait suspends the program and gives the browser its thread back
// until a key is typed or the time is due, so a waiting page costs nothing.
// Pictures are handed to the page, which shows them at its next animation
// frame; text screens are drawn as the VGA's 80×25 text picture; the speaker
// is the page's Web Audio square wave.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/backends.h"
#include "platform/core/refresh_clock.h"
#include "platform/core/text_picture.h"
#include "platform/framebuffer.h"
#include "platform/text_screen.h"
#include "platform/video_mode.h"
#include "platform/web/page_bridge.h"

namespace {

constexpr double kNever = -1;
// A program that polls while it draws, sounds or waits in between is not
// waiting for a key: at its idle points it gives the page a millisecond.
constexpr double kBusyIdleMs = 1;
// A program that neither waits nor tests keys still lets the page run now and then.
constexpr double kLongestRunMs = 100;

using RgbaPicture = std::array<std::uint32_t, kScreenWidth * kScreenHeight>;

constexpr std::array<std::uint32_t, 16> RgbaPalette() {
  std::array<std::uint32_t, 16> rgba{};
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const Rgb c = kVgaPalette[i];
    rgba[i] = 0xFF000000u | std::uint32_t{c.b} << 16 | std::uint32_t{c.g} << 8 | c.r;
  }
  return rgba;
}
constexpr std::array<std::uint32_t, 16> kRgbaPalette = RgbaPalette();

class WebBackend final : public Backend {
 public:
  explicit WebBackend(const Settings& settings) : start_ms_(PageNowMs()), last_yield_ms_(start_ms_) {
    PageBegin(settings.scale, settings.sound);
  }

  std::uint64_t NowMs() override { return RunUs() / 1000; }

  void PollInput() override {
    if (PageNowMs() > last_yield_ms_ + kLongestRunMs) Wait(0, true);
    KeyStroke key;
    while (FreeKeySlots() > 0 && PageTakeKey(key)) {
      PushKey(key);
      active_ = true;
    }
  }

  // Two empty key tests with nothing but polling between them, and the
  // picture already shown: nothing can change until a key comes.
  void AfterEmptyKeyTest(bool idle) override {
    if (!idle) return;
    const bool changed = HandOver();
    PageIdlePoint();
    const bool waiting = !changed && !active_;
    active_ = false;
    Wait(waiting ? kNever : PageNowMs() + kBusyIdleMs, true);
  }

  void WaitForKey() override {
    HandOver();
    PageIdlePoint();
    Wait(kNever, true);
  }

  void Delay(std::uint16_t delay_ms) override {
    active_ = true;
    const double until_ms = PageNowMs() + delay_ms;
    HandOverIfDue();
    while (PageNowMs() < until_ms) Wait(until_ms, false);
  }

  void WaitForNextRefresh() override {
    active_ = true;
    HandOverIfDue();
    const double start_ms = start_ms_ + static_cast<double>(RefreshStartUs(RefreshIndex(RunUs()) + 1)) / 1000;
    while (PageNowMs() < start_ms) Wait(start_ms, false);
  }

  void Speaker(std::uint16_t freq_hz) override {
    active_ = true;
    PageSpeaker(freq_hz, PageNowMs() - start_ms_);
  }

  void GraphicsMode(bool, const char*) override {
    active_ = true;
    stale_ = true;
  }

  void ShowTextScreen(const TextScreen& screen) override {
    active_ = true;
    DrawTextPicture(screen, *text_picture_);
  }

  // The last screen stays on the page.
  void Shutdown() override { HandOver(); }

 private:
  std::uint64_t RunUs() const { return static_cast<std::uint64_t>((PageNowMs() - start_ms_) * 1000); }

  void Wait(double until_ms, bool wake_on_key) {
    PageWait(until_ms, wake_on_key);
    last_yield_ms_ = PageNowMs();
  }

  const Framebuffer& Picture() const { return InGraphicsMode() ? Screen() : *text_picture_; }

  // Hands the picture to the page when it changed; true when it did.
  bool HandOver() {
    const Framebuffer& picture = Picture();
    last_hand_over_refresh_ = RefreshIndex(RunUs());
    if (!stale_ && *shown_ == picture) return false;
    *shown_ = picture;
    for (std::size_t i = 0; i < picture.size(); ++i) (*rgba_)[i] = kRgbaPalette[picture[i] & 0x0F];
    PageShowPicture(rgba_->data());
    stale_ = false;
    return true;
  }

  // While the program draws between its waits, its picture is looked at
  // once per refresh at most.
  void HandOverIfDue() {
    if (stale_ || RefreshIndex(RunUs()) != last_hand_over_refresh_) HandOver();
  }

  double start_ms_;
  double last_yield_ms_;
  std::unique_ptr<Framebuffer> shown_ = std::make_unique<Framebuffer>();  // the picture last handed over
  std::unique_ptr<Framebuffer> text_picture_ = std::make_unique<Framebuffer>();
  std::unique_ptr<RgbaPicture> rgba_ = std::make_unique<RgbaPicture>();
  std::uint64_t last_hand_over_refresh_ = ~std::uint64_t{0};
  bool stale_ = true;    // the page needs the picture, changed or not
  bool active_ = false;  // something but polling happened since the last idle point
};

}  // namespace

std::unique_ptr<Backend> MakeWebBackend(const Settings& settings) {
  return std::make_unique<WebBackend>(settings);
}
