#include "platform/key_script.h"

#include "platform/machine/quoted_text.h"
#include "platform/picture.h"

namespace {

// The longest wait and the most repeats a script may ask for.
constexpr unsigned kMaxWaitMs = 24u * 60 * 60 * 1000;
constexpr unsigned kMaxRepeat = 100000;
// The most keys a whole script may hold, repeats counted: enough for any
// soak run, and a bound on the memory a script can ask for.
constexpr std::size_t kMaxScriptKeys = 1000000;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool ParseKey(std::string_view token, KeyStroke& key) {
  if (token.size() == 1 && token[0] > ' ' && token[0] < 127) {
    key = KeyStroke{token[0], 0};
    return true;
  }
  const KeyStroke* named = FindDosKey(token);
  if (named != nullptr) key = *named;
  return named != nullptr;
}

bool ParseNumber(std::string_view text, unsigned most, unsigned& value) {
  if (text.empty()) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > most) return false;
  }
  return true;
}

// A snapshot's name stays a plain file name inside the snapshot folder.
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    if (!plain) return false;
  }
  return true;
}

// The next token from `pos`, empty at the end. A group "{A B}" is one token
// up to the blank after its "}".
std::string_view NextToken(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  std::size_t end = pos;
  if (end < text.size() && text[end] == '{') {
    const std::size_t close = text.find('}', end);
    end = close == std::string_view::npos ? text.size() : close;
  }
  while (end < text.size() && !IsBlank(text[end])) ++end;
  const std::string_view token = text.substr(pos, end - pos);
  pos = end;
  return token;
}

// A key token, maybe with "*N": its keys, one a repeat, taken from `keys_left`.
bool ParseKeys(std::string_view token, std::vector<KeyStroke>& keys, std::size_t& keys_left) {
  unsigned repeat = 1;
  std::string_view key_name = token;
  const std::size_t star = token.rfind('*');
  if (star != std::string_view::npos && star > 0) {
    if (!ParseNumber(token.substr(star + 1), kMaxRepeat, repeat) || repeat == 0) return false;
    key_name = token.substr(0, star);
  }
  KeyStroke key;
  if (!ParseKey(key_name, key) || repeat > keys_left) return false;
  keys_left -= repeat;
  keys.insert(keys.end(), repeat, key);
  return true;
}

// "{A B}" or "{A B}*N": one step of keys delivered together, N times.
bool ParseGroup(std::string_view token, std::vector<ScriptStep>& steps, std::string& bad,
                std::size_t& keys_left) {
  const std::size_t close = token.rfind('}');
  if (close == std::string_view::npos) {
    bad = std::string(token);
    return false;
  }
  unsigned repeat = 1;
  const std::string_view after = token.substr(close + 1);
  if (!after.empty() &&
      (after[0] != '*' || !ParseNumber(after.substr(1), kMaxRepeat, repeat) || repeat == 0)) {
    bad = std::string(token);
    return false;
  }
  ScriptStep step;
  const std::string_view inside = token.substr(1, close - 1);
  std::size_t pos = 0;
  for (std::string_view key = NextToken(inside, pos); !key.empty(); key = NextToken(inside, pos)) {
    if (!ParseKeys(key, step.keys, keys_left)) {
      bad = std::string(key);
      return false;
    }
  }
  if (step.keys.empty() || (repeat - 1) * step.keys.size() > keys_left) {
    bad = std::string(token);
    return false;
  }
  keys_left -= (repeat - 1) * step.keys.size();
  steps.insert(steps.end(), repeat, step);
  return true;
}

bool ParseStep(std::string_view token, std::vector<ScriptStep>& steps, std::size_t& keys_left) {
  ScriptStep step;
  if (token.starts_with("wait:")) {
    step.kind = ScriptStep::Kind::Wait;
    if (!ParseNumber(token.substr(5), kMaxWaitMs, step.waitMs)) return false;
    steps.push_back(step);
    return true;
  }
  if (token.starts_with("snap:") || token.starts_with("text:")) {
    step.kind = token.starts_with("snap:") ? ScriptStep::Kind::Snap : ScriptStep::Kind::Text;
    step.snapName = std::string(token.substr(5));
    if (!IsPlainFileName(step.snapName)) return false;
    steps.push_back(step);
    return true;
  }
  if (token.starts_with("tap:")) {
    step.kind = ScriptStep::Kind::Tap;
    const std::string_view place = token.substr(4);
    const std::size_t comma = place.find(',');
    if (comma == std::string_view::npos) return false;
    if (!ParseNumber(place.substr(0, comma), kScreenWidth - 1, step.tapX) ||
        !ParseNumber(place.substr(comma + 1), kScreenHeight - 1, step.tapY))
      return false;
    steps.push_back(step);
    return true;
  }
  std::vector<KeyStroke> keys;
  if (!ParseKeys(token, keys, keys_left)) return false;
  for (const KeyStroke& key : keys) {
    step.keys.assign(1, key);
    steps.push_back(step);
  }
  return true;
}

}  // namespace

bool ParseKeyScript(std::string_view script, std::vector<ScriptStep>& steps, std::string& error) {
  steps.clear();
  error.clear();
  std::size_t pos = 0;
  std::size_t keys_left = kMaxScriptKeys;
  for (std::string_view token = NextToken(script, pos); !token.empty(); token = NextToken(script, pos)) {
    std::string bad = std::string(token);
    const bool parsed = token.starts_with("{") ? ParseGroup(token, steps, bad, keys_left)
                                               : ParseStep(token, steps, keys_left);
    if (!parsed) {
      error = "bad token " + Quoted(bad);
      return false;
    }
  }
  return true;
}

bool ParseStartKeys(std::string_view script, std::vector<ScriptStep>& steps, std::string& error) {
  if (!ParseKeyScript(script, steps, error)) return false;
  std::size_t keys = 0;
  for (const ScriptStep& step : steps) {
    if (step.kind != ScriptStep::Kind::Keys) {
      error = "only keys may start a run";
      return false;
    }
    keys += step.keys.size();
  }
  if (keys <= kMaxStartKeys) return true;
  error = "more than " + std::to_string(kMaxStartKeys) + " keys";
  return false;
}

bool KeyToken(KeyStroke key, std::string& token) {
  for (const NamedDosKey& named : kNamedDosKeys) {
    if (named.key.ascii != key.ascii || (key.ascii == 0 && named.key.scan != key.scan)) continue;
    token = std::string(named.name);
    return true;
  }
  if (key.ascii <= ' ' || key.ascii >= 127 || key.ascii == '{') return false;
  token = std::string(1, key.ascii);
  return true;
}
