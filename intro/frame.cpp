#include "intro/frame.h"

#include "intro/data_block.h"
#include "intro/line_drawer.h"
#include "intro/machine_word.h"
#include "platform/vga.h"

namespace intro {

std::uint16_t angle = 0;
std::int16_t frameSin = 0, frameCos = 0;

namespace {

constexpr std::int16_t kBytesPerPoint = 4;
constexpr std::uint16_t kFullTurn = 360;

// Arithmetic shift: rounds towards minus infinity.
std::int16_t Shift8(std::int16_t value) {
  return Word(value >> 8);
}

std::int16_t ViewWord(std::int16_t byte_offset) {
  return data.view[byte_offset / 2];
}

}  // namespace

void ConvertStrokeTable() {
  for (std::int16_t& index : data.strokes) index = Word(index * kBytesPerPoint);
}

void DrawStrokes() {
  for (int s = 0; s < kStrokeCount; ++s) {
    const std::int16_t first = data.strokes[2 * s];
    const std::int16_t second = data.strokes[2 * s + 1];
    x1 = Word(ViewWord(first) + kCentreX);
    y1 = Word(ViewWord(Word(first + 2)) + kCentreY);
    x2 = Word(ViewWord(second) + kCentreX);
    y2 = Word(ViewWord(Word(second + 2)) + kCentreY);
    DrawLine();
  }
}

void TransformFigure() {
  frameSin = data.sine[angle];
  frameCos = data.cosine[angle];
  ++angle;
  for (int p = 0; p < kPointCount; ++p) {
    const std::int16_t x = data.model[2 * p];
    const std::int16_t y = data.model[2 * p + 1];
    data.view[2 * p] = Shift8(Word(Word(frameCos * x) + Word(frameCos * y)));
    data.view[2 * p + 1] = Shift8(Word(Word(frameSin * y) - Word(frameSin * x)));
  }
}

void WaitForRetrace() {
  while ((InPort(kInputStatusPort) & kRetraceBit) == 0) {
  }
}

void AdvanceAngle() {
  angle = static_cast<std::uint16_t>(angle + 2);
  if (angle >= kFullTurn) angle = 0;
}

}  // namespace intro
