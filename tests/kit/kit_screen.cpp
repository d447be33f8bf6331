#include "tests/kit/kit_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graph.h"
#include "platform/program.h"

namespace {

const std::function<void()>* g_current_drawing = nullptr;
KitScreen* g_current_result = nullptr;

void DrawingRun() {
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, KW_DISK_DIR);
  ASSERT_EQ(GraphResult(), 0) << "no driver file in " << KW_DISK_DIR;
  Screen().fill(kUntouched);
  SetTextStyle(kDefaultFont, 0, 0);
  SetTextJustify(kLeftText, kTopText);
  (*g_current_drawing)();
  g_current_result->pixels = Screen();
  g_current_result->colourAfter = GetColor();
}

}  // namespace

KitScreen DrawOnScreen(const std::function<void()>& draw) {
  setenv("KWADRYNA_VIDEO", "headless", 1);
  KitScreen result;
  g_current_drawing = &draw;
  g_current_result = &result;
  const char* argv[] = {"kit"};
  EXPECT_EQ(RunProgram("kit", 1, argv, DrawingRun), 0);
  g_current_drawing = nullptr;
  g_current_result = nullptr;
  return result;
}

int DifferingPixels(const KitScreen& a, const KitScreen& b, int x0, int y0, int x1, int y1) {
  int differing = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) differing += a.At(x, y) != b.At(x, y) ? 1 : 0;
  return differing;
}

void ExpectRow(const KitScreen& screen, int x, int y, const char* row, std::uint8_t colour) {
  for (int k = 0; row[k] != '\0'; ++k) {
    const std::uint8_t expected = row[k] == '#' ? colour : kUntouched;
    EXPECT_EQ(screen.At(x + k, y), expected) << "at (" << x + k << ", " << y << ") of row \"" << row << "\"";
  }
}

void ExpectRingUntouched(const KitScreen& screen, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) {
    EXPECT_EQ(screen.At(x0, y), kUntouched) << x0 << ", " << y;
    EXPECT_EQ(screen.At(x1, y), kUntouched) << x1 << ", " << y;
  }
  for (int x = x0; x <= x1; ++x) {
    EXPECT_EQ(screen.At(x, y0), kUntouched) << x << ", " << y0;
    EXPECT_EQ(screen.At(x, y1), kUntouched) << x << ", " << y1;
  }
}
