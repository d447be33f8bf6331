// The sine and cosine tables, 255·sin k° and 255·cos k° rounded to the
// nearest integer, computed when the program is compiled. The exact halves
// keep the values the tables were first made with.
#pragma once

#include <cstddef>
#include <cstdint>

namespace intro {

inline constexpr int kTrigEntries = 361;  // 0° to 360°
inline constexpr int kTrigScale = 255;

// sin k° for k from 0 to 450, by its series on 0° to 90°.
constexpr double SinDegrees(int degrees) {
  double sign = 1;
  if (degrees >= 360) degrees -= 360;
  if (degrees > 180) {
    degrees -= 180;
    sign = -1;
  }
  if (degrees > 90) degrees = 180 - degrees;
  const double x = degrees * (3.14159265358979323846 / 180);
  double term = x;
  double sum = x;
  for (int n = 1; n <= 12; ++n) {
    term *= -x * x / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sign * sum;
}

constexpr double CosDegrees(int degrees) {
  return SinDegrees(degrees + 90);
}

constexpr std::int16_t RoundToNearest(double v) {
  return static_cast<std::int16_t>(v >= 0 ? static_cast<int>(v + 0.5) : -static_cast<int>(-v + 0.5));
}

struct TableEntry {
  int degrees;
  std::int16_t value;
};

inline constexpr TableEntry kSineHalves[] = {{30, 127}, {150, 128}, {210, -127}, {330, -127}};
inline constexpr TableEntry kCosineHalves[] = {{60, 127}, {120, -127}, {240, -128}, {300, 128}};
// Past the last angle a frame uses; never read.
inline constexpr TableEntry kCosineLast = {360, 0};

template <std::size_t N>
constexpr void FillTrigTable(std::int16_t (&table)[kTrigEntries], double (*function)(int),
                             const TableEntry (&halves)[N]) {
  for (int k = 0; k < kTrigEntries; ++k) table[k] = RoundToNearest(kTrigScale * function(k));
  for (const TableEntry& half : halves) table[half.degrees] = half.value;
}

}  // namespace intro
