// Any keys into a whole program, headless on the built disk: every key loop
// takes whatever it is given and the run ends with 0, by Esc or when the keys
// are spent.
#include "fuzz/program_keys_fuzz.h"

#include <cstdlib>
#include <string>

#include "fuzz/byte_reader.h"
#include "fuzz/scratch_folder.h"

namespace {

// Every key the script can name but the two that would open or close a burst.
std::string KeyName(std::uint8_t code) {
  static constexpr const char* kNamed[] = {
      "Enter", "Esc",  "Space", "Tab", "Bksp", "Up", "Down", "Left", "Right", "Home", "End", "Ins", "Del",
      "PgUp",  "PgDn", "F1",    "F2",  "F3",   "F4", "F5",   "F6",   "F7",    "F8",   "F9",  "F10"};
  constexpr unsigned kNamedCount = sizeof kNamed / sizeof kNamed[0];
  const unsigned pick = code % (kNamedCount + 92);
  if (pick < kNamedCount) return kNamed[pick];
  char c = static_cast<char>('!' + (pick - kNamedCount));
  if (c >= '{') c = c == '{' ? '|' : '~';
  return std::string(1, c);
}

bool Prepare() {
  setenv("KWADRYNA_VIDEO", "headless", 1);
  setenv("KWADRYNA_ACCESS_CODE", "fuzz-code", 1);
  unsetenv("KWADRYNA_SNAPSHOT");
  unsetenv("KWADRYNA_TRACE");
  EnterScratchFolder("kw-fuzz-keys");
  const std::string copy = "cp -r '" KW_DISK_DIR "/.' .";
  Require(std::system(copy.c_str()) == 0, "disk copied");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  ByteReader in{data, size < 512 ? size : 512};
  const bool with_parameter = (in.Byte() & 1) != 0;
  // A byte with its top bit set joins its key to the one before in a burst.
  std::string script;
  bool in_burst = false;
  while (in.size > 0) {
    const std::uint8_t code = in.Byte();
    const bool joins = (code & 0x80) != 0 && !script.empty();
    if (joins && !in_burst) {
      const std::size_t last = script.find_last_of(' ');
      script.insert(last == std::string::npos ? 0 : last + 1, "{");
      in_burst = true;
    } else if (!joins && in_burst) {
      script += '}';
      in_burst = false;
    }
    if (!script.empty()) script += ' ';
    script += KeyName(code & 0x7f);
  }
  if (in_burst) script += '}';
  setenv("KWADRYNA_KEYS", script.c_str(), 1);
  const char* argv[] = {kFuzzedProgram.name, kFuzzedProgram.parameter, nullptr};
  const int code = kFuzzedProgram.run(with_parameter ? 2 : 1, argv);
  Require(code == 0, "the run ends with 0");
  return 0;
}
