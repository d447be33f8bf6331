// A picture whose rows changed in a few columns is redrawn just around them,
// and the window then holds what drawing it whole would give.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/core/shown_picture.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kUntouched = 0xDEAD00;

using Scaler = SourceRows (*)(const Framebuffer&, const std::array<std::uint32_t, 16>&, std::uint32_t,
                              const PictureRect&, const PixelTarget&, SourceRows, const RowColumns*,
                              OutputStrips*);

struct Pixel {
  int x, y;
};

struct Output {
  Scaler scaler;
  int width, height;
  bool wholeScalesOnly;
};

const Output kOutputs[] = {
    {ScalePicture, 1280, 960, true},   // scale 2
    {ScalePicture, 1920, 1440, true},  // scale 3
    {ScalePicture, 1000, 750, false},  // nearest pixel between whole scales
    {SmoothPicture, 968, 726, false},  // the default window on a 1366×768 screen
    {SmoothPicture, 1366, 768, false}, {SmoothPicture, 800, 600, false},
};

std::array<std::uint32_t, 16> Colours() {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint32_t>(i * 0x0F0F0F);
  return colours;
}

// The changed rows and their columns, as the presenter finds them.
SourceRows ChangesBetween(const Framebuffer& before, const Framebuffer& after, RowColumns& columns) {
  SourceRows rows{kScreenHeight, -1};
  for (int y = 0; y < kScreenHeight; ++y) {
    const auto row = static_cast<std::size_t>(y * kScreenWidth);
    columns[static_cast<std::size_t>(y)] = ChangedColumns(&before[row], &after[row]);
    if (columns[static_cast<std::size_t>(y)].first > columns[static_cast<std::size_t>(y)].last) continue;
    rows.first = std::min(rows.first, y);
    rows.last = y;
  }
  return rows;
}

}  // namespace

TEST(ChangedColumns, CoverEveryChangedPixelInWholeGroupsOfEight) {
  struct Case {
    std::vector<int> changed;
    SourceColumns expected;
    SourceColumns within = SourceColumns{};  // where drawing marked
  };
  const Case cases[] = {
      {{}, {0, -1}},
      {{0}, {0, 7}},
      {{639}, {632, 639}},
      {{9, 300}, {8, 303}},
      {{7, 8}, {0, 15}},
      {{9, 300}, {296, 303}, {300, 300}},  // only the marked group looked at
      {{9, 300}, {0, -1}, {100, 200}},
      {{9, 300}, {8, 303}, {15, 296}},
      {{9}, {0, -1}, {0, -1}},
  };
  for (const Case& c : cases) {
    std::array<std::uint8_t, kScreenWidth> before{};
    std::array<std::uint8_t, kScreenWidth> after{};
    for (int x : c.changed) after[static_cast<std::size_t>(x)] = 5;
    const SourceColumns found = ChangedColumns(before.data(), after.data(), c.within);
    EXPECT_EQ(found.first, c.expected.first) << c.changed.size();
    EXPECT_EQ(found.last, c.expected.last) << c.changed.size();
  }
}

TEST(ChangedColumns, RedrawnAloneTheyGiveThePictureDrawnWhole) {
  auto before = std::make_unique<Framebuffer>();
  for (std::size_t i = 0; i < before->size(); ++i)
    (*before)[i] = static_cast<std::uint8_t>((i * 5 + i / kScreenWidth) % 13);
  // A few pixels at the edges and corners, a short run, a pixel between groups.
  const Pixel changed[] = {{0, 0},     {639, 0},   {0, 479}, {639, 479},
                           {320, 200}, {321, 200}, {7, 100}, {8, 101}};
  auto after = std::make_unique<Framebuffer>(*before);
  for (const Pixel& p : changed) (*after)[static_cast<std::size_t>(p.y * kScreenWidth + p.x)] = 14;
  const std::array<std::uint32_t, 16> colours = Colours();
  auto columns = std::make_unique<RowColumns>();
  const SourceRows rows = ChangesBetween(*before, *after, *columns);
  for (const Output& o : kOutputs) {
    const PictureRect fit = FitPicture(o.width, o.height, o.wholeScalesOnly);
    std::vector<std::uint32_t> updated(static_cast<std::size_t>(o.width * o.height));
    std::vector<std::uint32_t> fresh(updated.size());
    const PixelTarget updated_target{updated.data(), o.width, o.height, o.width};
    o.scaler(*before, colours, kBlack, fit, updated_target, {}, nullptr, nullptr);
    std::vector<std::uint32_t> sent_on = updated;  // what the display holds
    OutputStrips strips;
    o.scaler(*after, colours, kBlack, fit, updated_target, rows, columns.get(), &strips);
    o.scaler(*after, colours, kBlack, fit, PixelTarget{fresh.data(), o.width, o.height, o.width}, {}, nullptr,
             nullptr);
    EXPECT_EQ(updated, fresh) << o.width << "x" << o.height;
    // Only the strips sent on, the display too holds the picture drawn whole.
    for (int i = 0; i < strips.count; ++i) {
      const PictureRect& strip = strips.strips[static_cast<std::size_t>(i)];
      for (int y = strip.y; y < strip.y + strip.height; ++y)
        for (int x = strip.x; x < strip.x + strip.width; ++x)
          sent_on[static_cast<std::size_t>(y * o.width + x)] =
              updated[static_cast<std::size_t>(y * o.width + x)];
    }
    EXPECT_EQ(sent_on, fresh) << o.width << "x" << o.height;
  }
}

TEST(ChangedColumns, NothingFarFromTheChangeIsDrawn) {
  auto picture = std::make_unique<Framebuffer>();
  auto columns = std::make_unique<RowColumns>();
  columns->fill(SourceColumns{0, -1});
  (*columns)[240] = {320, 327};
  const std::array<std::uint32_t, 16> colours = Colours();
  for (const Output& o : kOutputs) {
    const PictureRect fit = FitPicture(o.width, o.height, o.wholeScalesOnly);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(o.width * o.height), kUntouched);
    // Rows 200 to 280 said changed, but only row 240 in any column.
    OutputStrips strips;
    const SourceRows drawn =
        o.scaler(*picture, colours, kBlack, fit, PixelTarget{pixels.data(), o.width, o.height, o.width},
                 {200, 280}, columns.get(), &strips);
    // Output pixels that show or blend picture columns 320..327 of row 240,
    // one picture pixel either way at most.
    const double sx = fit.width / 640.0;
    const double sy = fit.height / 480.0;
    const int left = fit.x + static_cast<int>(319 * sx);
    const int right = fit.x + static_cast<int>(329 * sx);
    const int top = fit.y + static_cast<int>(239 * sy);
    const int bottom = fit.y + static_cast<int>(242 * sy);
    EXPECT_GE(drawn.first, top) << o.width << "x" << o.height;
    EXPECT_LE(drawn.last, bottom) << o.width << "x" << o.height;
    // What is sent on is as near, and holds every pixel drawn.
    const auto in_strips = [&](int x, int y) {
      for (int i = 0; i < strips.count; ++i) {
        const PictureRect& s = strips.strips[static_cast<std::size_t>(i)];
        if (x >= s.x && x < s.x + s.width && y >= s.y && y < s.y + s.height) return true;
      }
      return false;
    };
    ASSERT_GT(strips.count, 0) << o.width << "x" << o.height;
    for (int i = 0; i < strips.count; ++i) {
      const PictureRect& s = strips.strips[static_cast<std::size_t>(i)];
      EXPECT_TRUE(s.x >= left && s.x + s.width - 1 <= right && s.y >= top && s.y + s.height - 1 <= bottom)
          << o.width << "x" << o.height << " strip " << s.x << "," << s.y << " " << s.width << "x"
          << s.height;
    }
    for (int y = 0; y < o.height; ++y)
      for (int x = 0; x < o.width; ++x) {
        const bool near = x >= left && x <= right && y >= top && y <= bottom;
        const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * o.width + x)];
        if (!near) {
          ASSERT_EQ(pixel, kUntouched) << o.width << "x" << o.height << " at " << x << "," << y;
        }
        if (pixel != kUntouched) {
          ASSERT_TRUE(in_strips(x, y)) << o.width << "x" << o.height << " at " << x << "," << y;
        }
        // The changed columns themselves are drawn.
        if (x == fit.x + static_cast<int>(323.5 * sx) && y == fit.y + static_cast<int>(240.5 * sy)) {
          EXPECT_EQ(pixel, colours[0]) << o.width << "x" << o.height;
        }
      }
  }
}
