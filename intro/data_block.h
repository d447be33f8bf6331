// The program's data as it lies in its image: the credit, then the five
// tables one after the other, every entry a 16-bit word.
#pragma once

#include <cstdint>

#include "intro/logo_model.h"
#include "intro/trig_tables.h"

namespace intro {

inline constexpr char kCredit[] = "(C) BitMarmot Group 94$";
inline constexpr int kCreditLength = sizeof kCredit - 1;  // with its "$"
static_assert(kCreditLength == 23, "the credit is 22 characters and its end mark");

struct DataBlock {
  char credit[kCreditLength];
  std::int16_t sine[kTrigEntries];
  std::int16_t cosine[kTrigEntries];
  std::int16_t model[2 * kPointCount];  // (x, y) per point
  // Two point numbers per stroke; byte offsets into the view table once converted.
  std::int16_t strokes[2 * kStrokeCount];
  std::int16_t view[2 * kPointCount];  // (x', y') per point, relative to the centre
};

constexpr DataBlock MakeProgramImage() {
  DataBlock block = {};
  for (int i = 0; i < kCreditLength; ++i) block.credit[i] = kCredit[i];
  FillTrigTable(block.sine, SinDegrees, kSineHalves);
  FillTrigTable(block.cosine, CosDegrees, kCosineHalves);
  block.cosine[kCosineLast.degrees] = kCosineLast.value;
  SetWord(block.model, block.strokes);
  return block;
}

// The data as the program starts with it.
inline constexpr DataBlock kProgramImage = MakeProgramImage();

// The data of the running program.
extern DataBlock data;  // NOLINT(readability-identifier-naming): the program's own name

// Starts the program afresh: its data and variables as in the image.
void LoadProgramImage();

}  // namespace intro
