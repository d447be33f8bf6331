#include "platform/terminal/user_lines.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/terminal.h"

namespace {

// A run that keeps failing keeps its first lines and a count of the rest.
constexpr std::size_t kMaxHeldLines = 20;

std::vector<std::string> g_held;
std::size_t g_dropped = 0;
std::string g_end_message;

}  // namespace

void SayToUser(const std::string& line) {
  if (!TerminalTaken()) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return;
  }
  if (g_held.size() < kMaxHeldLines) {
    g_held.push_back(line);
  } else {
    ++g_dropped;
  }
}

void SayHeldLines() {
  for (const std::string& line : g_held) std::fprintf(stderr, "%s\n", line.c_str());
  if (g_dropped > 0) std::fprintf(stderr, "(and %zu more lines like these)\n", g_dropped);
  g_held.clear();
  g_dropped = 0;
}

void SetEndMessage(const std::string& message) {
  g_end_message = message;
}

std::string TakeEndMessage() {
  return std::exchange(g_end_message, std::string());
}
