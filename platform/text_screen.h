// The 80×25 text screen as cells of Mazovia bytes with a cursor; the console
// writes into it, and whoever shows text screens (the terminal, a backend) is
// given it as a value.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

struct TextScreen {
  std::array<std::array<std::uint8_t, kTextColumns>, kTextRows> cells{};
  int cursorColumn = 0;  // from 0
  int cursorRow = 0;     // from 0
};

TextScreen& Text();
void ClearTextScreen();
