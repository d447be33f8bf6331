// Any bytes drawn anywhere: DrawPolishText in either program's style and
// OutTextXY under any font, direction, size, character size and
// justification. Off-screen parts are clipped; nothing is drawn outside the
// framebuffer.
#include <string_view>

#include "fuzz/byte_reader.h"
#include "fuzz/scratch_folder.h"
#include "kit/polish_text.h"
#include "platform/graph.h"

namespace {

bool StartGraphics() {
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, KW_DISK_DIR);
  Require(GraphResult() == 0, "graphics on from the disk's files");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = StartGraphics();
  (void)ready;
  ByteReader in{data, size};
  const std::int16_t x = in.Int16();
  const std::int16_t y = in.Int16();
  const std::int16_t colour = in.Int16();
  // Small numbers most of the time, so that the fonts and sizes the
  // programs use come up often; any value now and then.
  const std::uint8_t selector = in.Byte();
  const std::int16_t font = (selector & 1) ? in.Int16() : in.Byte() % 4;
  const std::int16_t direction = (selector & 2) ? in.Int16() : in.Byte() % 2;
  const std::int16_t char_size = (selector & 4) ? in.Int16() : in.Byte() % 12;
  const std::int16_t horizontal = (selector & 8) ? in.Int16() : in.Byte() % 3;
  const std::int16_t vertical = (selector & 16) ? in.Int16() : in.Byte() % 3;
  SetTextStyle(font, direction, char_size);
  if (selector & 32) {
    const std::int16_t mult_x = in.Int16();
    const std::int16_t div_x = in.Int16();
    const std::int16_t mult_y = in.Int16();
    const std::int16_t div_y = in.Int16();
    SetUserCharSize(mult_x, div_x, mult_y, div_y);
  }
  SetTextJustify(horizontal, vertical);
  UsePolishTextStyle((selector & 64) ? kKartolistTextStyle : kReaderTextStyle);
  const ShortString<255> text(in.Rest());
  DrawPolishText(x, y, colour, text);
  OutTextXY(x, y, text.View());
  return 0;
}
