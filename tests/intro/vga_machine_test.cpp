// The machine under the intro: display memory as pixels, the retrace bit.
#include <gtest/gtest.h>

#include <vector>

#include "platform/console.h"
#include "platform/framebuffer.h"
#include "platform/machine/current_run.h"
#include "platform/program.h"
#include "platform/screen_words.h"
#include "platform/vga.h"
#include "tests/support/headless_run.h"

namespace {

std::uint8_t Pixel(int x, int y) {
  return Screen()[static_cast<std::size_t>(y * kScreenWidth + x)];
}

TEST(VgaMemory, AStoredByteSetsItsEightPixelsFromThePlanes) {
  ResetVga();
  Screen().fill(9);
  VgaStore(41 + 80 * 241, 17);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Pixel(328 + i, 241), i == 3 || i == 7 ? 15 : 0) << "pixel " << i;
  EXPECT_EQ(Pixel(327, 241), 9);
  EXPECT_EQ(Pixel(336, 241), 9);
}

TEST(VgaMemory, StoresPastThePlanesAreIgnored) {
  ResetVga();
  Screen().fill(0);
  VgaStore(kPlaneBytes, 0xFF);
  VgaStore(0xFFFF, 0xFF);
  EXPECT_EQ(VgaPlaneByte(0, kPlaneBytes), 0);
  for (const std::uint8_t pixel : Screen()) ASSERT_EQ(pixel, 0);
}

TEST(VgaMemory, TheBiosTextIsKeptUntilAStoreCoversIt) {
  ResetVga();
  ForgetScreenWords();
  BiosSetCursor(25, 30);
  DosPrintString("(C) 94$");
  ASSERT_EQ(ScreenTexts().size(), 1u);
  EXPECT_EQ(ScreenTexts()[0].View(), "(C) 94");
  EXPECT_EQ(ScreenTexts()[0].colour, 7);
  EXPECT_EQ(ScreenTexts()[0].box.left, 240);
  EXPECT_EQ(ScreenTexts()[0].box.top, 400);
  EXPECT_EQ(ScreenTexts()[0].box.right, 287);
  EXPECT_EQ(ScreenTexts()[0].box.bottom, 415);
  VgaStore(30 + 80 * 399, 0xFF);  // the scan line above
  VgaStore(36 + 80 * 405, 0xFF);  // beside it
  EXPECT_EQ(ScreenTexts().size(), 1u);
  VgaStore(35 + 80 * 415, 0xFF);  // its last cell's lowest row
  EXPECT_TRUE(ScreenTexts().empty());
}

struct RetraceRead {
  bool retrace;
  std::uint64_t afterMs;
};
std::vector<RetraceRead> g_reads;

void ReadPort() {
  const bool retrace = (InPort(kInputStatusPort) & kRetraceBit) != 0;
  g_reads.push_back({retrace, CurrentRun().NowMs()});
}

int RetraceReader(int argc, const char* const* argv) {
  return RunProgram("retrace", argc, argv, [] {
    g_reads.clear();
    ReadPort();
    KeyPressed();  // time passes within the refresh
    ReadPort();
    ReadPort();
    ReadPort();
  });
}

TEST(VgaRetrace, TheBitIsUpOnTheFirstReadOfEachRefreshOnly) {
  RunHeadless(RetraceReader, "retrace", {});
  ASSERT_EQ(g_reads.size(), 4u);
  EXPECT_TRUE(g_reads[0].retrace);
  // Clear within refresh 0; the read waits until refresh 1 begins (16.7 ms).
  EXPECT_FALSE(g_reads[1].retrace);
  EXPECT_EQ(g_reads[1].afterMs, 17u);
  EXPECT_TRUE(g_reads[2].retrace);
  EXPECT_FALSE(g_reads[3].retrace);
  EXPECT_EQ(g_reads[3].afterMs, 34u);
}

}  // namespace
