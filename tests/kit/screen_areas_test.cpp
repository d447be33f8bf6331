#include "kit/screen_areas.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"

namespace {

TEST(ScreenAreas, AnAreaHoldsItsPlaceAndKeys) {
  const PointerArea area = Area(1, 2, 30, 40, {CharacterKey('5'), ExtendedKey(kScanDown), kEnterStroke});
  EXPECT_EQ(area.left, 1);
  EXPECT_EQ(area.top, 2);
  EXPECT_EQ(area.right, 30);
  EXPECT_EQ(area.bottom, 40);
  ASSERT_EQ(area.keyCount, 3);
  EXPECT_EQ(area.keys[0].ascii, '5');
  EXPECT_EQ(area.keys[1].scan, kScanDown);
  EXPECT_EQ(area.keys[2].ascii, kEnterKey);
}

TEST(ScreenAreas, KeysStopWhereTheAreaHoldsNoMore) {
  PointerArea area;
  for (int i = 0; i < kMaxAreaKeys + 3; ++i) AddAreaKey(area, CharacterKey('x'));
  EXPECT_EQ(area.keyCount, kMaxAreaKeys);
}

TEST(ScreenAreas, NamesAreMazoviaTurnedIntoUtf8) {
  PointerArea area;
  AppendAreaName(area, MAZOVIA("ZESPÓŁ").View());
  AppendAreaName(area, ", ");
  AppendAreaName(area, MAZOVIA("MRÓWKA").View());
  EXPECT_EQ(std::string(area.name), "ZESPÓŁ, MRÓWKA");
}

TEST(ScreenAreas, ALongNameKeepsWholeCharactersOnly) {
  PointerArea area;
  for (int i = 0; i < kMaxAreaNameBytes; ++i) AppendAreaName(area, MAZOVIA("ł").View());
  const std::string name(area.name);
  EXPECT_EQ(name.size(), static_cast<std::size_t>(kMaxAreaNameBytes - 2));
  EXPECT_EQ(name.substr(name.size() - 2), "ł");
}

}  // namespace
