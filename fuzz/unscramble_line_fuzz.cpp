// Any line of up to 255 bytes: UnscrambleLine lowers each of its first 64
// bytes by the scramble constant, and raising them again gives the line back.
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "issue/issue_settings.h"
#include "issue/scramble.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ShortString<255> line(std::string_view(reinterpret_cast<const char*>(data), size));
  const ShortString<64> plain = issue::UnscrambleLine(line);
  Require(plain.Size() == (line.Size() < 64 ? line.Size() : 64), "at most 64 characters, none lost before");
  for (std::size_t i = 0; i < plain.Size(); ++i)
    Require(static_cast<std::uint8_t>(plain.At(i) + issue::kScrambleConstant) == line.At(i),
            "each byte lowered");
  return 0;
}
