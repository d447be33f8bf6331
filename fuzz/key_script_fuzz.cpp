// Any text as a key script: the parser accepts it or names the bad token,
// and what it accepts is a list of steps it can hold.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/scratch_folder.h"
#include "platform/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<ScriptStep> steps;
  std::string error;
  const bool parsed =
      ParseKeyScript(std::string_view(reinterpret_cast<const char*>(data), size), steps, error);
  Require(parsed == error.empty(), "an error message exactly when refused");
  std::size_t keys = 0;
  for (const ScriptStep& step : steps) keys += step.keys.size();
  Require(!parsed || keys <= 1000000, "at most a million keys");
  return 0;
}
