#include "intro/line_drawer.h"

#include <gtest/gtest.h>

#include <set>

#include "intro_planes.h"
#include "platform/vga.h"

namespace {

struct LineCase {
  const char* name;
  LogicalPoint from, to;
  std::set<LogicalPoint> lit;
  bool xMajor;  // only looked at for sloped lines
};

const LineCase kLineCases[] = {
    {"a point", {100, 50}, {100, 50}, {{100, 50}}, false},
    {"vertical down", {100, 50}, {100, 53}, {{100, 50}, {100, 51}, {100, 52}, {100, 53}}, false},
    {"vertical up", {100, 53}, {100, 50}, {{100, 50}, {100, 51}, {100, 52}, {100, 53}}, false},
    {"horizontal right", {100, 50}, {103, 50}, {{100, 50}, {101, 50}, {102, 50}, {103, 50}}, false},
    {"horizontal left", {103, 50}, {100, 50}, {{100, 50}, {101, 50}, {102, 50}, {103, 50}}, false},
    {"dy = dx", {100, 50}, {103, 53}, {{100, 50}, {101, 51}, {102, 52}, {103, 53}}, true},
    // d starts at exactly 0 on these: the minor coordinate moves at once.
    {"x-major", {100, 50}, {104, 52}, {{100, 50}, {101, 51}, {102, 51}, {103, 52}, {104, 52}}, true},
    {"x-major right to left",
     {104, 52},
     {100, 50},
     {{100, 50}, {101, 51}, {102, 51}, {103, 52}, {104, 52}},
     true},
    {"y-major", {100, 50}, {102, 54}, {{100, 50}, {101, 51}, {101, 52}, {102, 53}, {102, 54}}, false},
    {"y-major upwards", {100, 54}, {102, 50}, {{100, 54}, {101, 53}, {101, 52}, {102, 51}, {102, 50}}, false},
    {"long shallow",
     {90, 60},
     {97, 61},
     {{90, 60}, {91, 60}, {92, 60}, {93, 60}, {94, 61}, {95, 61}, {96, 61}, {97, 61}},
     true},
};

TEST(LineDrawer, LightsTheBytesOfEachKindOfLine) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    ResetVga();
    intro::x1 = static_cast<std::int16_t>(c.from.first);
    intro::y1 = static_cast<std::int16_t>(c.from.second);
    intro::x2 = static_cast<std::int16_t>(c.to.first);
    intro::y2 = static_cast<std::int16_t>(c.to.second);
    intro::xMajor = !c.xMajor;
    intro::colour = intro::kDrawColour;
    intro::DrawLine();
    EXPECT_EQ(LitPoints(), c.lit);
    if (c.from.first != c.to.first && c.from.second != c.to.second) {
      EXPECT_EQ(intro::xMajor, c.xMajor);
    }
  }
}

TEST(LineDrawer, StoresItsColourInAllPlanesAndErasesWithZero) {
  ResetVga();
  intro::x1 = 100, intro::y1 = 50, intro::x2 = 103, intro::y2 = 52;
  intro::colour = intro::kDrawColour;
  intro::DrawLine();
  const std::uint16_t start = 100 + 320 * 50;
  for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(VgaPlaneByte(plane, start), 17) << "plane " << plane;

  intro::x1 = 103, intro::y1 = 52, intro::x2 = 100, intro::y2 = 50;
  intro::colour = intro::kEraseColour;
  intro::DrawLine();
  EXPECT_TRUE(LitOffsets().empty());
}

}  // namespace
