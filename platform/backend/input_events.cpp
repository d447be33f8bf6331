#include "platform/backend/input_events.h"

#include <deque>
#include <utility>

#include "platform/backend.h"
#include "platform/code_page.h"
#include "platform/keyboard.h"
#include "platform/pointer_areas.h"
#include "platform/pointer_input.h"

namespace {

// Keys typed ahead of the program wait here while the keyboard buffer is full.
constexpr std::size_t kMaxPostedKeys = 4096;

std::deque<KeyStroke> g_keys;
bool g_takes_dropped_files = false;
bool g_ending = false;
std::optional<std::string> g_dropped_file;
std::optional<std::string> g_start_keys;  // the program starts again in place with these

void Queue(KeyStroke key) {
  if (g_keys.size() < kMaxPostedKeys) g_keys.push_back(key);
}

// Characters that Mazovia cannot hold, and control characters, are dropped.
void QueueText(const std::string& utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const long c = code_page::DecodeUtf8(utf8, pos);
    if (c < 0x20 || c == 0x7F) continue;  // a bad sequence or a control character
    const int mazovia = code_page::UnicodeToMazovia(static_cast<char32_t>(c));
    if (mazovia >= 0) Queue(CharacterKey(static_cast<char>(mazovia)));
  }
}

void Drop(const std::string& path) {
  if (!g_takes_dropped_files || path.empty()) return;
  g_dropped_file = path;
  g_ending = true;
}

void StartAgain(const std::string& keys) {
  g_start_keys = keys;
  g_ending = true;
}

}  // namespace

void BeginPostedInput(bool takes_dropped_files) {
  g_keys.clear();
  g_takes_dropped_files = takes_dropped_files;
  g_ending = false;
  g_dropped_file.reset();
  g_start_keys.reset();
  PointerCancel();
}

bool PostEvent(const InputEvent& event) {
  if (g_ending) {
    // Starting again in place, the backend goes on; only closing it ends it.
    if (event.kind == InputEvent::Kind::Close) g_start_keys.reset();
    return g_start_keys.has_value();
  }
  switch (event.kind) {
    case InputEvent::Kind::Key:
      Queue(event.key);
      break;
    case InputEvent::Kind::Text:
      QueueText(event.text);
      break;
    case InputEvent::Kind::PointerDown:
      PointerDown(event.x, event.y, event.ms);
      break;
    case InputEvent::Kind::PointerUp:
      PointerUp(event.x, event.y, event.ms);
      break;
    case InputEvent::Kind::PointerCancel:
      PointerCancel();
      break;
    case InputEvent::Kind::Back:
      PointerBack();
      break;
    case InputEvent::Kind::Wheel:
      PointerWheel(event.notches);
      break;
    case InputEvent::Kind::Close:
      g_ending = true;
      break;
    case InputEvent::Kind::DroppedFile:
      Drop(event.text);
      break;
    case InputEvent::Kind::StartAgain:
      StartAgain(event.text);
      return true;
    case InputEvent::Kind::Control:
      TapControl(event.control);
      break;
  }
  MovePostedKeys();
  return !g_ending;
}

void MovePostedKeys() {
  while (!g_keys.empty() && PushKey(g_keys.front())) g_keys.pop_front();
}

bool RunEnding() {
  return g_ending;
}

std::optional<std::string> TakeDroppedFile() {
  return std::exchange(g_dropped_file, std::nullopt);
}

bool StartingAgain() {
  return g_start_keys.has_value();
}

std::optional<std::string> TakeStartAgainKeys() {
  return std::exchange(g_start_keys, std::nullopt);
}
