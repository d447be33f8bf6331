#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend.h"

namespace {

constexpr std::uint32_t kBlack = 0xDEAD;

TEST(ScalePicture, EveryPixelShowsThePicturePixelUnderIt) {
  auto picture = std::make_unique<Framebuffer>();
  for (std::size_t i = 0; i < picture->size(); ++i)
    (*picture)[i] = static_cast<std::uint8_t>((i * 7 + i / 640) % 16);
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0x100 + static_cast<std::uint32_t>(i);

  const int sizes[][2] = {{640, 480}, {1280, 960}, {1000, 700}, {1921, 1080}, {400, 500}, {333, 250}};
  for (const auto& size : sizes) {
    const int width = size[0];
    const int height = size[1];
    const int pitch = width + 3;  // rows need not be packed
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pitch * height), 0);
    const PictureRect fit = FitPicture(width, height, true);
    ScalePicture(*picture, colours, kBlack, fit, PixelTarget{pixels.data(), width, height, pitch});
    long wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool inside = x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height;
        const std::uint32_t expected = inside ? colours[(*picture)[static_cast<std::size_t>(
                                                    (y - fit.y) * kScreenHeight / fit.height * kScreenWidth +
                                                    (x - fit.x) * kScreenWidth / fit.width)]]
                                              : kBlack;
        wrong += pixels[static_cast<std::size_t>(y * pitch + x)] != expected;
      }
      wrong += pixels[static_cast<std::size_t>(y * pitch + width)] != 0;  // nothing past the row
    }
    EXPECT_EQ(wrong, 0) << width << "x" << height;
  }
}

TEST(ScalePicture, ChangedRowsAloneAreDrawnAndTheirOutputRowsSaid) {
  auto picture = std::make_unique<Framebuffer>();
  picture->fill(3);
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0x100 + static_cast<std::uint32_t>(i);
  struct RowsCase {
    int width, height;
    SourceRows changed, expectedOutput;
  };
  const RowsCase cases[] = {
      {1280, 960, {10, 20}, {20, 41}},  // scale 2
      {1280, 1024, {0, 0}, {32, 33}},   // letterboxed: the bars stay as they are
      {1920, 1440, {479, 479}, {1437, 1439}},
  };
  for (const RowsCase& c : cases) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.width * c.height), 0);
    const PictureRect fit = FitPicture(c.width, c.height, true);
    const SourceRows drawn = ScalePicture(*picture, colours, kBlack, fit,
                                          PixelTarget{pixels.data(), c.width, c.height, c.width}, c.changed);
    EXPECT_EQ(drawn.first, c.expectedOutput.first) << c.width << "x" << c.height;
    EXPECT_EQ(drawn.last, c.expectedOutput.last) << c.width << "x" << c.height;
    for (int y = 0; y < c.height; ++y) {
      const bool inside = y >= drawn.first && y <= drawn.last;
      long wrong = 0;
      for (int x = 0; x < c.width; ++x) {
        const bool in_picture = x >= fit.x && x < fit.x + fit.width;
        const std::uint32_t expected = !inside ? 0 : in_picture ? colours[3] : kBlack;
        wrong += pixels[static_cast<std::size_t>(y * c.width + x)] != expected;
      }
      EXPECT_EQ(wrong, 0) << c.width << "x" << c.height << " row " << y;
    }
  }
}

}  // namespace
