// Keys from standard input: a terminal in raw mode, or whatever bytes a pipe
// or file brings. Keys are taken only while a key read waits, one at a time,
// so keys typed ahead stay for whoever reads next.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/terminal.h"
#include "platform/terminal/terminal_keys.h"

namespace {

// How long the rest of an escape sequence may take to arrive after its Esc.
constexpr int kEscapeWaitMs = 25;

bool g_read_waiting = false;
bool g_input_ended = false;
std::uint8_t g_pending[kLongestTerminalKey] = {};
std::size_t g_pending_size = 0;

// A signal (resize, resume) ends the wait early, so the screen is redrawn
// before the caller waits again.
bool InputReady(int timeout_ms) {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&fd, 1, timeout_ms);
  return ready > 0 && (fd.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// Reads one byte into the pending ones; false when none came.
bool ReadByte() {
  std::uint8_t byte = 0;
  const ssize_t got = read(STDIN_FILENO, &byte, 1);
  if (got == 1) {
    g_pending[g_pending_size++] = byte;
    return true;
  }
  if (got == 0 || (errno != EINTR && errno != EAGAIN)) g_input_ended = true;
  return false;
}

bool MoreComing() {
  if (g_input_ended || g_pending_size == kLongestTerminalKey) return false;
  return InputReady(g_pending[0] == 27 ? kEscapeWaitMs : 0);
}

void DropPending(std::size_t used) {
  std::memmove(g_pending, g_pending + used, g_pending_size - used);
  g_pending_size -= used;
}

}  // namespace

void ForgetTerminalInput() {
  g_read_waiting = false;
  g_input_ended = false;
  g_pending_size = 0;
}

void TerminalKeyReadWaiting(bool waiting) {
  g_read_waiting = waiting;
}

bool TerminalInputPending() {
  return g_pending_size > 0 || g_input_ended || InputReady(0);
}

void WaitForTerminalInput(int timeout_ms) {
  if (g_pending_size > 0 || g_input_ended) return;
  InputReady(timeout_ms);
}

bool PollTerminalKeys() {
  if (!g_read_waiting || KeyWaiting() || FreeKeySlots() == 0) return !g_input_ended || g_pending_size > 0;
  for (;;) {
    if (g_pending_size > 0) {
      const TerminalKey decoded = DecodeTerminalKey(g_pending, g_pending_size, !MoreComing());
      if (decoded.used > 0) {
        DropPending(decoded.used);
        if (decoded.valid) {
          PushKey(decoded.key);
          return true;
        }
        continue;
      }
    } else if (g_input_ended || !InputReady(0)) {
      return !g_input_ended;
    }
    if (!ReadByte() && g_pending_size == 0) return !g_input_ended;
  }
}
