#include "platform/window/find_overlay.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr std::size_t kBlue = 1;
constexpr std::size_t kLightGrey = 7;
constexpr std::size_t kYellow = 14;
constexpr std::size_t kWhite = 15;

void Fill(const PixelTarget& target, int x, int y, int width, int height, std::uint32_t colour) {
  for (int row = std::max(0, y); row < std::min(target.height, y + height); ++row) {
    std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitchPixels;
    std::fill(out + std::max(0, x), out + std::min(target.width, x + width), colour);
  }
}

int CharactersIn(const std::string& utf8) {
  return static_cast<int>(std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The band is a strip of its own, wherever the picture's strips end; with
// no strip left, the last one grows to take it in.
void AddBand(OutputStrips& drawn, const PictureRect& band) {
  if (drawn.count < OutputStrips::kMostStrips) {
    drawn.strips[static_cast<std::size_t>(drawn.count++)] = band;
    return;
  }
  PictureRect& last = drawn.strips[static_cast<std::size_t>(drawn.count - 1)];
  const int left = std::min(last.x, band.x);
  const int top = std::min(last.y, band.y);
  const int right = std::max(last.x + last.width, band.x + band.width);
  const int bottom = std::max(last.y + last.height, band.y + band.height);
  last = {left, top, right - left, bottom - top};
}

}  // namespace

void DrawFindOverlay(const FindOverlay& overlay, const PixelTarget& target, const PictureRect& fit,
                     const std::array<std::uint32_t, 16>& colours, OutputStrips& drawn) {
  if (!overlay.shown || fit.width <= 0 || fit.height <= 0) return;
  // The PC's font at the picture's own scale, so the line reads as its text does.
  const int scale = std::max(1, fit.height / kScreenHeight);
  const int margin = kCellWidth * scale;
  const int line_height = kCellHeight * scale;
  const int band_height = 2 * line_height + margin;
  const int top = fit.y + fit.height - band_height;
  const std::uint32_t paper = colours[kBlue];
  Fill(target, fit.x, top, fit.width, band_height, paper);
  // Nothing drawn past the picture's right edge.
  const PixelTarget clipped{target.pixels, std::min(target.width, fit.x + fit.width - margin), target.height,
                            target.pitchPixels};
  const int text_top = top + margin / 2;
  const int count_width = CharactersIn(overlay.count) * kCellWidth * scale;
  const int count_x = std::max(fit.x + margin, fit.x + fit.width - margin - count_width);
  const PixelTarget before_count{target.pixels, std::max(0, count_x - margin), target.height,
                                 target.pitchPixels};
  const int typed_width =
      DrawTextLine(before_count, fit.x + margin, text_top, scale, overlay.typed, colours[kYellow], paper);
  // The cursor after the text typed.
  Fill(before_count, fit.x + margin + typed_width, text_top + line_height - 2 * scale, kCellWidth * scale,
       2 * scale, colours[kYellow]);
  DrawTextLine(clipped, count_x, text_top, scale, overlay.count, colours[kWhite], paper);
  DrawTextLine(clipped, fit.x + margin, text_top + line_height, scale, overlay.found, colours[kLightGrey],
               paper);
  AddBand(drawn, {fit.x, std::max(0, top), fit.width,
                  std::min(target.height, top + band_height) - std::max(0, top)});
}
