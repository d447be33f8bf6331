/*
 * Checks the decoder that turns the bytes a terminal sends into DOS keys, a character or a scan
 * code. Each call looks at the start of a buffer and tells how many bytes it used and whether they
 * made a key. A caller can thus wait for more bytes, take a key, or drop bytes that mean nothing
 * here.
 */
#include "platform/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One buffer and the expected result. With `final` set no more bytes will come, so a prefix has to
// be settled now: a lone Esc is then the Esc key, but otherwise uses 0 bytes and waits. Bytes used
// without a valid key are to be skipped.
struct Bytes {
  const char* what;
  std::string bytes;
  bool final;
  std::size_t used;
  bool valid;
  KeyStroke key;
};

// A key takes only its own bytes: Esc followed by "x" uses 1 and leaves the "x" for the next call,
// while CR LF uses 2 and gives a single Enter.
TEST(TerminalKeys, BytesBecomeDosKeys) {
  const Bytes cases[] = {
      {"letter", "a", true, 1, true, {'a', 0}},
      {"plus", "+x", false, 1, true, {'+', 0}},
      {"Enter CR", "\r", true, 1, true, {13, 0}},
      {"Enter CR LF", "\r\n", true, 2, true, {13, 0}},
      {"CR waits for a LF", "\r", false, 0, false, {}},
      {"Enter LF", "\n", true, 1, true, {13, 0}},
      {"Backspace DEL", "\x7f", true, 1, true, {8, 0}},
      {"Backspace BS", "\b", true, 1, true, {8, 0}},
      {"Tab", "\t", true, 1, true, {9, 0}},
      {"NUL", std::string(1, '\0'), true, 1, false, {}},
      {"lone Esc", "\x1b", true, 1, true, {27, 0}},
      {"Esc may start a sequence", "\x1b", false, 0, false, {}},
      {"Esc then a letter", "\x1bx", false, 1, true, {27, 0}},
      {"Up", "\x1b[A", true, 3, true, {0, kScanUp}},
      {"Down", "\x1b[B", true, 3, true, {0, kScanDown}},
      {"Right", "\x1b[C", true, 3, true, {0, kScanRight}},
      {"Left", "\x1b[D", true, 3, true, {0, kScanLeft}},
      {"Left with Ctrl", "\x1b[1;5D", true, 6, true, {0, kScanLeft}},
      {"Up application mode", "\x1bOA", true, 3, true, {0, kScanUp}},
      {"Home", "\x1b[H", true, 3, true, {0, kScanHome}},
      {"End", "\x1bOF", true, 3, true, {0, kScanEnd}},
      {"Home tilde", "\x1b[1~", true, 4, true, {0, kScanHome}},
      {"Ins", "\x1b[2~", true, 4, true, {0, kScanIns}},
      {"Del", "\x1b[3~", true, 4, true, {0, kScanDel}},
      {"End tilde", "\x1b[4~", true, 4, true, {0, kScanEnd}},
      {"PgUp", "\x1b[5~", true, 4, true, {0, kScanPgUp}},
      {"PgDn", "\x1b[6~", true, 4, true, {0, kScanPgDn}},
      {"F1", "\x1bOP", true, 3, true, {0, kScanF1}},
      {"F4", "\x1bOS", true, 3, true, {0, kScanF1 + 3}},
      {"F1 Linux console", "\x1b[[A", true, 4, true, {0, kScanF1}},
      {"F5", "\x1b[15~", true, 5, true, {0, kScanF1 + 4}},
      {"F6", "\x1b[17~", true, 5, true, {0, kScanF1 + 5}},
      {"F10", "\x1b[21~", true, 5, true, {0, kScanF1 + 9}},
      {"F12 is no DOS key here", "\x1b[24~", true, 5, false, {}},
      {"unknown sequence", "\x1b[99Z", true, 5, false, {}},
      {"half a sequence", "\x1b[1", false, 0, false, {}},
      {"half a sequence, no more", "\x1b[1", true, 3, false, {}},
      {"Polish letter", "\xc5\xbc", true, 2, true, {static_cast<char>(0xA7), 0}},
      {"half a Polish letter", "\xc5", false, 0, false, {}},
      {"a letter Mazovia lacks", "\xe2\x82\xac", true, 3, false, {}},
      {"a stray continuation byte", "\x80", true, 1, false, {}},
  };
  for (const Bytes& c : cases) {
    const TerminalKey key =
        DecodeTerminalKey(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size(), c.final);
    EXPECT_EQ(key.used, c.used) << c.what;
    EXPECT_EQ(key.valid, c.valid) << c.what;
    // The key means nothing when the result is not valid, so it is not compared.
    if (!c.valid) continue;
    EXPECT_EQ(key.key.ascii, c.key.ascii) << c.what;
    EXPECT_EQ(key.key.scan, c.key.scan) << c.what;
  }
}

// An unfinished sequence normally uses 0 bytes to ask for more. Once kLongestTerminalKey bytes are
// there it must use some, or a caller would wait on it forever. The string holds 42 bytes and must
// not be shorter than that limit, which is passed as its length.
TEST(TerminalKeys, AnEndlessSequenceIsCutOff) {
  const std::string bytes = "\x1b[" + std::string(40, '1');
  const TerminalKey key =
      DecodeTerminalKey(reinterpret_cast<const std::uint8_t*>(bytes.data()), kLongestTerminalKey, false);
  EXPECT_GT(key.used, 0u);
  EXPECT_FALSE(key.valid);
}

}  // namespace
