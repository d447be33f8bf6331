// The frame steps on display memory alone, without a run around them.
#include "intro/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "intro/data_block.h"
#include "intro/line_drawer.h"
#include "intro_planes.h"
#include "platform/vga.h"

namespace {

constexpr int kCentreOffset = 41 + 80 * 241;  // byte 41 of scan line 241

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetVga();
    intro::LoadProgramImage();
    intro::ConvertStrokeTable();
  }

  void DrawFrameAt(std::uint16_t angle) {
    ResetVga();
    intro::angle = angle;
    intro::TransformFigure();
    intro::colour = intro::kDrawColour;
    intro::DrawStrokes();
  }
};

TEST_F(FrameTest, FirstEraseStoresOnlyTheCentreByte) {
  constexpr std::uint8_t kMarker = 0x5A;
  for (int offset = 0; offset < kPlaneBytes; ++offset) VgaStore(static_cast<std::uint16_t>(offset), kMarker);
  intro::colour = intro::kEraseColour;
  intro::DrawStrokes();
  for (int offset = 0; offset < kPlaneBytes; ++offset) {
    const std::uint8_t expected = offset == kCentreOffset ? 0 : kMarker;
    ASSERT_EQ(VgaPlaneByte(0, static_cast<std::uint16_t>(offset)), expected) << "offset " << offset;
  }
}

TEST_F(FrameTest, AtZeroDegreesTheFigureIsOneRowOnScanLine241) {
  DrawFrameAt(0);
  const std::set<int> lit = LitOffsets();
  ASSERT_GT(lit.size(), 40u);
  for (const int offset : lit) EXPECT_EQ(offset / 80, 241) << "offset " << offset;
}

TEST_F(FrameTest, AtNinetyDegreesTheFigureIsOneColumnInByte41) {
  DrawFrameAt(90);
  const std::set<int> lit = LitOffsets();
  ASSERT_GT(lit.size(), 40u);
  for (const int offset : lit) {
    EXPECT_EQ(offset % 80, 41) << "offset " << offset;
    EXPECT_EQ(offset / 80 % 4, 1) << "offset " << offset;
  }
}

TEST_F(FrameTest, EveryFrameStaysInsideItsRowsAndColumns) {
  for (std::uint16_t angle = 0; angle < 360; angle = static_cast<std::uint16_t>(angle + 3)) {
    SCOPED_TRACE(angle);
    DrawFrameAt(angle);
    for (const auto& [x, y] : LitPoints()) {
      ASSERT_GE(y, 21);
      ASSERT_LE(y, 98);
      ASSERT_GE(x, 82);
      ASSERT_LE(x, 159);
    }
  }
}

TEST_F(FrameTest, A120FrameTurnUsesEveryThirdDegreeThenStartsAgain) {
  std::vector<int> used;
  for (int frame = 0; frame < 241; ++frame) {
    used.push_back(intro::angle);
    intro::TransformFigure();
    intro::AdvanceAngle();
  }
  for (int frame = 0; frame < 241; ++frame) ASSERT_EQ(used[frame], frame % 120 * 3) << "frame " << frame;
}

TEST(TrigTables, HoldTheRoundedValuesAndTheStoredHalves) {
  struct Half {
    const std::int16_t* table;
    int degrees;
    int value;
  };
  const Half halves[] = {
      {intro::kProgramImage.sine, 30, 127},     {intro::kProgramImage.sine, 150, 128},
      {intro::kProgramImage.sine, 210, -127},   {intro::kProgramImage.sine, 330, -127},
      {intro::kProgramImage.cosine, 60, 127},   {intro::kProgramImage.cosine, 120, -127},
      {intro::kProgramImage.cosine, 240, -128}, {intro::kProgramImage.cosine, 300, 128},
  };
  for (const Half& h : halves) EXPECT_EQ(h.table[h.degrees], h.value) << h.degrees << "°";
  const double radians_per_degree = std::acos(-1.0) / 180;
  const double half_and_some = 0.5 + 1e-9;  // the halves may go either way
  for (int k = 0; k < 360; ++k) {
    EXPECT_NEAR(intro::kProgramImage.sine[k], 255 * std::sin(k * radians_per_degree), half_and_some)
        << "sine " << k;
    EXPECT_NEAR(intro::kProgramImage.cosine[k], 255 * std::cos(k * radians_per_degree), half_and_some)
        << "cosine " << k;
  }
  EXPECT_EQ(intro::kProgramImage.sine[360], 0);
  EXPECT_EQ(intro::kProgramImage.cosine[360], 0);
}

}  // namespace
