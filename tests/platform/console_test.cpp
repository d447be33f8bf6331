#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

std::string Row(int row) {
  const auto& cells = Text().cells[row];
  return std::string(cells.begin(), cells.end());
}

std::string Padded(const std::string& text) {
  return text + std::string(kTextColumns - text.size(), ' ');
}

TEST(Keyboard, DeliversKeysInOrderExtendedOnesAsZeroThenScanCode) {
  ClearKeyboard();
  ASSERT_TRUE(PushKey({'a', 0}));
  ASSERT_TRUE(PushKey({0, kScanPgDn}));
  ASSERT_TRUE(PushKey({13, 0}));
  std::string got;
  while (KeyWaiting()) got += PopKeyCharacter();
  EXPECT_EQ(got, std::string("a\0Q\r", 4));
}

TEST(Keyboard, RefusesKeysWhenFullAndKeepsTheFirstOnes) {
  ClearKeyboard();
  for (int i = 0; i < kKeyboardCapacity; ++i) ASSERT_TRUE(PushKey({static_cast<char>('0' + i % 10), 0}));
  EXPECT_EQ(FreeKeySlots(), 0);
  EXPECT_FALSE(PushKey({'x', 0}));
  EXPECT_EQ(PopKeyCharacter(), '0');
  EXPECT_EQ(FreeKeySlots(), 1);
  EXPECT_TRUE(PushKey({'y', 0}));
  std::string rest;
  while (KeyWaiting()) rest += PopKeyCharacter();
  EXPECT_EQ(rest.size(), static_cast<std::size_t>(kKeyboardCapacity));
  EXPECT_EQ(rest.back(), 'y');
}

TEST(Console, WritesWrapAtColumn80AndScrollAtTheBottom) {
  ClrScr();
  GotoXY(79, 1);
  WriteText("abc");
  EXPECT_EQ(Row(0).substr(78), "ab");
  EXPECT_EQ(Row(1), Padded("c"));

  GotoXY(1, 25);
  WriteText(std::string(80, '=') + "next");
  EXPECT_EQ(Row(23), Padded(std::string(80, '=')));
  EXPECT_EQ(Row(24), Padded("next"));
  EXPECT_EQ(Row(0), Padded("c"));  // the first row scrolled away
  EXPECT_EQ(Text().cursorColumn, 4);
  EXPECT_EQ(Text().cursorRow, 24);
}

TEST(Console, SevenFullRowsFollowEachOther) {
  ClrScr();
  for (char c = '1'; c <= '7'; ++c) WriteText(std::string(80, c));
  for (int row = 0; row < 7; ++row) EXPECT_EQ(Row(row), std::string(80, static_cast<char>('1' + row)));
  EXPECT_EQ(Text().cursorRow, 7);
  EXPECT_EQ(Text().cursorColumn, 0);
}

TEST(Console, IgnoresACursorPlaceOffTheScreen) {
  ClrScr();
  GotoXY(10, 5);
  for (auto [column, row] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}, {-3, -3}}) {
    GotoXY(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row));
  }
  EXPECT_EQ(Text().cursorColumn, 9);
  EXPECT_EQ(Text().cursorRow, 4);
}

}  // namespace
