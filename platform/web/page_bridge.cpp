#include "platform/web/page_bridge.h"

#include <emscripten.h>

#include "platform/codepage.h"

namespace {

// A key from the page: a DOS key as kDosKeyBase + ascii + scan × 256, or a
// typed character as its Unicode code point; -1 when none waits.
constexpr int kDosKeyBase = 0x1000000;

// clang-format off
EM_JS(int, kw_page_take_key, (), { return kwadryna.takeKey(); });
EM_JS(int, kw_page_take_tap, (), { return kwadryna.takeTap(); });
EM_JS(void, kw_page_begin, (int scale, int sound), { kwadryna.begin(scale, sound !== 0); });
EM_ASYNC_JS(void, kw_page_wait, (double until_ms, int wake_on_key), {
  await kwadryna.wait(until_ms, wake_on_key !== 0);
});
EM_JS(void, kw_page_show_picture, (const std::uint32_t* rgba), {
  kwadryna.showPicture(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4));
});
EM_JS(void, kw_page_speaker, (int freq_hz, double at_ms), { kwadryna.speaker(freq_hz, at_ms); });
EM_JS(void, kw_page_idle_point, (), { kwadryna.idlePoint(); });
EM_JS(void, kw_page_words, (const char* utf8, const char* link_keys), {
  kwadrynaWords.show(UTF8ToString(utf8), link_keys ? UTF8ToString(link_keys) : null);
});
// clang-format on

}  // namespace

double PageNowMs() {
  return emscripten_get_now();
}

void PageBegin(int scale, bool sound) {
  kw_page_begin(scale, sound ? 1 : 0);
}

bool PageTakeKey(KeyStroke& key) {
  for (;;) {
    const int code = kw_page_take_key();
    if (code < 0) return false;
    if (code >= kDosKeyBase) {
      key = KeyStroke{static_cast<char>(code & 0xFF), static_cast<std::uint8_t>((code >> 8) & 0xFF)};
      return true;
    }
    const int mazovia = codepage::UnicodeToMazovia(static_cast<char32_t>(code));
    if (mazovia < 0) continue;
    key = KeyStroke{static_cast<char>(mazovia), 0};
    return true;
  }
}

// A tap as x × 1024 + y; -1 when none waits.
bool PageTakeTap(int& x, int& y) {
  const int code = kw_page_take_tap();
  if (code < 0) return false;
  x = code / 1024;
  y = code % 1024;
  return true;
}

void PageWait(double until_ms, bool wake_on_key) {
  kw_page_wait(until_ms, wake_on_key ? 1 : 0);
}

void PageShowPicture(const std::uint32_t* rgba) {
  kw_page_show_picture(rgba);
}

void PageSpeaker(std::uint16_t freq_hz, double at_ms) {
  kw_page_speaker(freq_hz, at_ms);
}

void PageIdlePoint() {
  kw_page_idle_point();
}

void PageWords(const char* utf8, const char* link_keys) {
  kw_page_words(utf8, link_keys);
}
