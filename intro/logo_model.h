// The figure: KWADRYNA in block capitals of straight strokes, each letter on
// its own grid 16 units high (y from -8 to 8, downwards), letters 2 units
// apart, the word centred on x = 0. No point may lie farther than 39 from the
// centre in |x| + |y|, so that every frame stays inside rows 21 to 98 of the
// screen; with eight letters that leaves 62 units of width, hence the narrow
// letters. This model has 40 points and 30 strokes (the first one had 42 and 35).
#pragma once

#include <cstdint>

namespace intro {

struct LetterDesign {
  std::int16_t width;
  int pointCount;
  std::int16_t points[8][2];  // (x, y), x from 0 to width
  int strokeCount;
  std::int16_t strokes[8][2];  // point numbers within the letter
};

// Rounded parts are two strokes meeting in a corner.
inline constexpr LetterDesign kLetterK = {
    6, 5, {{0, -8}, {0, 8}, {6, -8}, {0, 0}, {6, 8}}, 3, {{0, 1}, {2, 3}, {3, 4}}};
inline constexpr LetterDesign kLetterW = {
    8, 5, {{0, -8}, {2, 8}, {4, -4}, {6, 8}, {8, -8}}, 4, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}};
inline constexpr LetterDesign kLetterA = {
    6, 5, {{0, 8}, {3, -8}, {6, 8}, {1, 2}, {5, 2}}, 3, {{0, 1}, {1, 2}, {3, 4}}};
inline constexpr LetterDesign kLetterD = {
    6, 5, {{0, -8}, {3, -8}, {6, 0}, {3, 8}, {0, 8}}, 5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}}};
inline constexpr LetterDesign kLetterR = {6,
                                          7,
                                          {{0, 8}, {0, -8}, {3, -8}, {6, -4}, {3, 0}, {0, 0}, {6, 8}},
                                          6,
                                          {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 6}}};
inline constexpr LetterDesign kLetterY = {
    4, 4, {{0, -8}, {2, 0}, {4, -8}, {2, 8}}, 3, {{0, 1}, {2, 1}, {1, 3}}};
inline constexpr LetterDesign kLetterN = {
    6, 4, {{0, 8}, {0, -8}, {6, 8}, {6, -8}}, 3, {{0, 1}, {1, 2}, {2, 3}}};

inline constexpr const LetterDesign* kWord[] = {&kLetterK, &kLetterW, &kLetterA, &kLetterD,
                                                &kLetterR, &kLetterY, &kLetterN, &kLetterA};
inline constexpr std::int16_t kLetterGap = 2;
inline constexpr std::int16_t kPointBound = 39;

constexpr int CountPoints() {
  int count = 0;
  for (const LetterDesign* letter : kWord) count += letter->pointCount;
  return count;
}

constexpr int CountStrokes() {
  int count = 0;
  for (const LetterDesign* letter : kWord) count += letter->strokeCount;
  return count;
}

constexpr int WordWidth() {
  int width = -kLetterGap;
  for (const LetterDesign* letter : kWord) width += letter->width + kLetterGap;
  return width;
}

inline constexpr int kPointCount = CountPoints();
inline constexpr int kStrokeCount = CountStrokes();

// Sets the letters side by side: points as (x, y) words, strokes as pairs of
// point numbers into the whole model.
constexpr void SetWord(std::int16_t (&model)[2 * kPointCount], std::int16_t (&strokes)[2 * kStrokeCount]) {
  int left = -WordWidth() / 2;
  int point = 0;
  int stroke = 0;
  for (const LetterDesign* letter : kWord) {
    for (int s = 0; s < letter->strokeCount; ++s) {
      strokes[2 * stroke] = static_cast<std::int16_t>(point + letter->strokes[s][0]);
      strokes[2 * stroke + 1] = static_cast<std::int16_t>(point + letter->strokes[s][1]);
      ++stroke;
    }
    for (int p = 0; p < letter->pointCount; ++p) {
      model[2 * point] = static_cast<std::int16_t>(left + letter->points[p][0]);
      model[2 * point + 1] = letter->points[p][1];
      ++point;
    }
    left += letter->width + kLetterGap;
  }
}

constexpr bool LettersFitTheirGrids() {
  for (const LetterDesign* letter : kWord) {
    for (int p = 0; p < letter->pointCount; ++p) {
      const int x = letter->points[p][0];
      const int y = letter->points[p][1];
      if (x < 0 || x > letter->width || y < -8 || y > 8) return false;
    }
    for (int s = 0; s < letter->strokeCount; ++s)
      for (const std::int16_t end : letter->strokes[s])
        if (end < 0 || end >= letter->pointCount) return false;
  }
  return true;
}

constexpr bool WithinBound() {
  std::int16_t model[2 * kPointCount] = {};
  std::int16_t strokes[2 * kStrokeCount] = {};
  SetWord(model, strokes);
  for (int p = 0; p < kPointCount; ++p) {
    const int x = model[2 * p];
    const int y = model[2 * p + 1];
    if ((x < 0 ? -x : x) + (y < 0 ? -y : y) > kPointBound) return false;
  }
  return true;
}

static_assert(WordWidth() % 2 == 0, "the word is centred on a whole unit");
static_assert(LettersFitTheirGrids(), "a letter leaves its grid or names a point it lacks");
static_assert(WithinBound(), "a point lies beyond |x| + |y| = 39");

}  // namespace intro
