#include "pager/exit_banner.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "issue/issue_settings.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/pointer_areas.h"

namespace {

// Box pieces of the PC character set.
constexpr char kTopLeft = static_cast<char>(218);
constexpr char kTopRight = static_cast<char>(191);
constexpr char kBottomLeft = static_cast<char>(192);
constexpr char kBottomRight = static_cast<char>(217);
constexpr char kTeeDown = static_cast<char>(194);
constexpr char kTeeUp = static_cast<char>(193);
constexpr char kHorizontal = static_cast<char>(196);
constexpr char kVertical = static_cast<char>(179);

// The banner's columns, from 1: three cells between the four bars.
constexpr std::size_t kFirstBar = 1;
constexpr std::size_t kSecondBar = 24;
constexpr std::size_t kThirdBar = 57;
constexpr std::size_t kLastBar = 80;

using BannerRow = std::array<char, 80>;

// A row of `fill` between the outer pieces, with the cell joints (or blanks) between.
BannerRow Row(char left, char fill, char joint, char right) {
  BannerRow row;
  row.fill(fill);
  row[kFirstBar - 1] = left;
  row[kSecondBar - 1] = joint;
  row[kThirdBar - 1] = joint;
  row[kLastBar - 1] = right;
  return row;
}

// Writes `text` into columns first..last of the row, centred with blanks.
void PutCentred(BannerRow& row, std::size_t first, std::size_t last, std::string_view text) {
  const std::size_t width = last - first + 1;
  const std::size_t left = text.size() < width ? (width - text.size()) / 2 : 0;
  for (std::size_t i = 0; i < text.size() && left + i < width; ++i) row[first - 1 + left + i] = text[i];
}

void PutLeft(BannerRow& row, std::size_t first, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) row[first - 1 + i] = text[i];
}

void WriteRow(const BannerRow& row) {
  WriteText(std::string_view(row.data(), row.size()));
}

}  // namespace

void ShowExitBanner() {
  CloseGraph();
  BannerRow cells = Row(kVertical, ' ', kVertical, kVertical);
  PutLeft(cells, kFirstBar + 1, " Kartolister KWADRYNA");
  PutCentred(cells, kSecondBar + 1, kThirdBar - 1, issue::kProgrammingCredit);
  PutCentred(cells, kThirdBar + 1, kLastBar - 1, issue::kRightsNotice);
  BannerRow blank = Row(kVertical, ' ', ' ', kVertical);
  BannerRow message = blank;
  PutLeft(message, 30, "READ KWADRYNA MAGAZINE");

  WriteRow(Row(kTopLeft, kHorizontal, kTeeDown, kTopRight));
  WriteRow(cells);
  WriteRow(Row(kBottomLeft, kHorizontal, kTeeUp, kBottomRight));
  WriteRow(blank);
  WriteRow(message);
  WriteRow(blank);
  WriteRow(Row(kBottomLeft, kHorizontal, kHorizontal, kBottomRight));
  GotoXY(27, 24);
  WriteText("Press any key to continue");
  DeclareWholePictureArea(KeyStroke{kEnterKey, 0}, "dalej");
  // The key stays in the buffer for whatever reads the keyboard next.
  while (!KeyPressed()) {
  }
  ClrScr();
}
