// Any bytes as a driver file and as a stroked font: the readers must refuse
// what is damaged without reading outside the file.
#include <cstddef>
#include <cstdint>

#include "platform/graph/driver_file.h"
#include "platform/graph/stroked_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ResourceBytes bytes(data, data + size);
  BitmapFont font{};
  ReadDriverFile(bytes, 2, font);
  StrokedFont stroked;
  ReadStrokedFont(bytes, stroked);
  return 0;
}
