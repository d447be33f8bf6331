#include "platform/web/page_bridge.h"

#include <emscripten.h>

#include <iterator>

#include "platform/web/page_key_code.h"

namespace {

// clang-format off
// A DOS key's code (page_key_code.h), or 0 with a character as UTF-8 in
// `text` (room for one and its end), or -1 when none waits.
EM_JS(int, kw_page_take_key, (char* text, int dos_key), {
  const code = Module.page.takeKey();
  if (code < 0 || code >= dos_key) return code;
  stringToUTF8(String.fromCodePoint(code), text, 5);
  return 0;
});
EM_JS(int, kw_page_take_pointer, (int* out), {
  const event = Module.page.takePointer();
  if (event === null) return 0;
  HEAP32.set(event, out >> 2);
  return 1;
});
EM_JS(void, kw_page_begin, (int scale, int sound), { Module.page.begin(scale, sound !== 0); });
// A wait for a time or a key, or until the page is seen. An error thrown in
// it cannot travel through the suspended program: it is kept and thrown
// again once the program runs, which stops it.
EM_ASYNC_JS(int, kw_page_suspend, (int until_shown, double until_ms, int wake_on_key), {
  try {
    await (until_shown !== 0 ? Module.page.untilShown() : Module.page.wait(until_ms, wake_on_key !== 0));
    return 0;
  } catch (error) {
    Module.page.caught = error;
    return 1;
  }
});
EM_JS(int, kw_page_must_wait_until_shown, (), { return Module.page.mustWaitUntilShown() ? 1 : 0; });
EM_JS(void, kw_page_throw_caught, (), { throw Module.page.caught; });
EM_JS(void, kw_page_show_picture, (const std::uint32_t* rgba, int x, int y, int width, int height), {
  Module.page.showPicture(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4), {x, y, width, height});
});
EM_JS(void, kw_page_speaker, (int freq_hz, double at_ms), { Module.page.tone(freq_hz, at_ms); });
EM_JS(void, kw_page_idle_point, (), { Module.page.idlePoint(); });
EM_JS(int, kw_page_end_asked, (), { return Module.page.endAsked() ? 1 : 0; });
EM_JS(void, kw_page_words, (const char* main, const char* fixed, const char* controls, const char* link_keys), {
  Module.page.words.show(UTF8ToString(main), UTF8ToString(fixed), UTF8ToString(controls),
                         link_keys ? UTF8ToString(link_keys) : null);
});
EM_JS(void, kw_page_announce, (const char* utf8), { Module.page.words.announce(UTF8ToString(utf8)); });
// clang-format on

}  // namespace

double PageNowMs() {
  return emscripten_get_now();
}

void PageBegin(int scale, bool sound) {
  kw_page_begin(scale, sound ? 1 : 0);
}

bool PageTakeKey(InputEvent& event) {
  char text[5] = {};
  const int code = kw_page_take_key(text, kPageDosKey);
  if (code < 0) return false;
  if (code == 0) {
    event = {.kind = InputEvent::Kind::Text, .text = text};
  } else {
    const KeyStroke key{static_cast<char>(code & 0xFF), static_cast<std::uint8_t>((code >> 8) & 0xFF)};
    event = {.kind = InputEvent::Kind::Key, .key = key};
  }
  return true;
}

bool PageTakePointer(InputEvent& event) {
  // The page's kinds, in the order of page.js's POINTER.
  constexpr InputEvent::Kind kKinds[] = {InputEvent::Kind::PointerDown,   InputEvent::Kind::PointerUp,
                                         InputEvent::Kind::PointerCancel, InputEvent::Kind::Back,
                                         InputEvent::Kind::Wheel,         InputEvent::Kind::Control};
  // kind, x (a control: its index), y, ms (a whole ms of the page's clock,
  // modulo 2³¹), wheel notches
  int fields[5] = {};
  if (kw_page_take_pointer(fields) == 0) return false;
  if (fields[0] < 0 || fields[0] >= static_cast<int>(std::size(kKinds))) return false;
  event = {.kind = kKinds[fields[0]],
           .x = fields[1],
           .y = fields[2],
           .ms = static_cast<std::uint64_t>(static_cast<std::uint32_t>(fields[3])),
           .notches = fields[4],
           .control = fields[1]};
  return true;
}

void PageWait(double until_ms, bool wake_on_key) {
  if (kw_page_suspend(0, until_ms, wake_on_key ? 1 : 0) != 0) kw_page_throw_caught();
}

void PageWaitUntilShown() {
  if (kw_page_must_wait_until_shown() != 0 && kw_page_suspend(1, 0, 0) != 0) kw_page_throw_caught();
}

void PageShowPicture(const std::uint32_t* rgba, const PictureRect& changed) {
  kw_page_show_picture(rgba, changed.x, changed.y, changed.width, changed.height);
}

void PageSpeaker(std::uint16_t freq_hz, double at_ms) {
  kw_page_speaker(freq_hz, at_ms);
}

bool PageEndAsked() {
  return kw_page_end_asked() != 0;
}

void PageIdlePoint() {
  kw_page_idle_point();
}

void PageWords(const char* main, const char* fixed, const char* controls, const char* link_keys) {
  kw_page_words(main, fixed, controls, link_keys);
}

void PageAnnounce(const char* utf8) {
  kw_page_announce(utf8);
}
