#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/backend.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000;

// The picture enlarged by `scale` and sampled bilinearly at output pixel
// centres, done plainly in floating point.
struct Reference {
  const Framebuffer& picture;
  const std::array<std::uint32_t, 16>& colours;
  PictureRect fit;
  int scale;

  // Position of output pixel i's centre in picture pixels, and the blend.
  static void Along(int i, int output, int source, int scale, int& first, int& second, double& weight) {
    const double enlarged = static_cast<double>(source) * scale;
    const double p = std::max(0.0, (i + 0.5) * enlarged / output - 0.5);
    const int e0 = static_cast<int>(std::floor(p));
    const int e1 = std::min(e0 + 1, static_cast<int>(enlarged) - 1);
    first = e0 / scale;
    second = e1 / scale;
    weight = p - e0;
  }

  double Channel(int x, int y, int shift) const {
    int x0, x1, y0, y1;
    double wx, wy;
    Along(x, fit.width, kScreenWidth, scale, x0, x1, wx);
    Along(y, fit.height, kScreenHeight, scale, y0, y1, wy);
    const auto at = [&](int px, int py) {
      return static_cast<double>(
          (colours[picture[static_cast<std::size_t>(py * kScreenWidth + px)] & 15] >> shift) & 0xFF);
    };
    const double top = at(x0, y0) * (1 - wx) + at(x1, y0) * wx;
    const double bottom = at(x0, y1) * (1 - wx) + at(x1, y1) * wx;
    return top * (1 - wy) + bottom * wy;
  }
};

TEST(SmoothPicture, MatchesTheEnlargedPictureSmoothedDown) {
  auto picture = std::make_unique<Framebuffer>();
  for (std::size_t i = 0; i < picture->size(); ++i)
    (*picture)[i] = static_cast<std::uint8_t>((i / 7 + i / 640 / 3) % 16);
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] =
        static_cast<std::uint32_t>(((i * 37) & 0xFF) << 16 | ((i * 91) & 0xFF) << 8 | ((i * 53) & 0xFF));

  const int sizes[][2] = {{1366, 768}, {1000, 700}, {1920, 1080}, {500, 400}};
  for (const auto& size : sizes) {
    const int width = size[0];
    const int height = size[1];
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 0xABCDEF);
    const PictureRect fit = FitPicture(width, height, false);
    SmoothPicture(*picture, colours, kBlack, fit, PixelTarget{pixels.data(), width, height, width});
    const Reference reference{*picture, colours, fit, EnlargingScale(fit)};
    long wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint32_t shown = pixels[static_cast<std::size_t>(y * width + x)];
        const bool inside = x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height;
        if (!inside) {
          wrong += shown != kBlack;
          continue;
        }
        for (int shift : {0, 8, 16})
          wrong += std::abs(static_cast<double>((shown >> shift) & 0xFF) -
                            reference.Channel(x - fit.x, y - fit.y, shift)) > 2.5;
      }
    EXPECT_EQ(wrong, 0) << width << "x" << height;
  }
}

TEST(SmoothPicture, ChangedRowsRedrawJustTheRowsThatShowThem) {
  auto before = std::make_unique<Framebuffer>();
  before->fill(1);
  auto after = std::make_unique<Framebuffer>(*before);
  for (int x = 0; x < kScreenWidth; ++x) (*after)[static_cast<std::size_t>(200 * kScreenWidth + x)] = 14;
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint32_t>(i * 0x0F0F0F);
  const int width = 1366;
  const int height = 768;
  const PictureRect fit = FitPicture(width, height, false);
  std::vector<std::uint32_t> updated(static_cast<std::size_t>(width * height));
  std::vector<std::uint32_t> fresh(updated.size());
  const PixelTarget updated_target{updated.data(), width, height, width};
  SmoothPicture(*before, colours, kBlack, fit, updated_target);
  const SourceRows drawn = SmoothPicture(*after, colours, kBlack, fit, updated_target, {200, 200});
  SmoothPicture(*after, colours, kBlack, fit, PixelTarget{fresh.data(), width, height, width});
  EXPECT_EQ(updated, fresh);  // as if drawn whole
  // Row 200 of 480 shows on output rows 320 to 321 of 768, blended at the edges.
  EXPECT_GE(drawn.first, 318);
  EXPECT_LE(drawn.last, 322);
  EXPECT_LE(drawn.first, 320);
  EXPECT_GE(drawn.last, 321);
}

}  // namespace
