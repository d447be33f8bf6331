#include "platform/window/smooth_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One output pixel's place along an axis: the two picture pixels it blends,
// and how much of the second (0 to 256).
struct Blend {
  std::uint16_t first = 0;
  std::uint16_t second = 0;
  std::uint32_t weight = 0;
};

// The enlarged picture (`source` × scale) sampled at the output pixels' centres.
void AxisBlends(int output, int source, int scale, std::vector<Blend>& blends) {
  blends.resize(static_cast<std::size_t>(output));
  const long enlarged = static_cast<long>(source) * scale;
  for (int i = 0; i < output; ++i) {
    // The centre of output pixel i in enlarged pixels, minus a half, times 2·output.
    const long twice = (2L * i + 1) * enlarged - output;
    const long e0 = twice < 0 ? 0 : twice / (2L * output);
    const long e1 = std::min(e0 + 1, enlarged - 1);
    const long part = twice < 0 ? 0 : twice - e0 * 2L * output;
    Blend& blend = blends[static_cast<std::size_t>(i)];
    blend.first = static_cast<std::uint16_t>(e0 / scale);
    blend.second = static_cast<std::uint16_t>(e1 / scale);
    blend.weight =
        blend.first == blend.second ? 0 : static_cast<std::uint32_t>((part * 256 + output) / (2L * output));
  }
}

// Each of the four bytes of a and b mixed, `weight` of 256 of b. Most
// neighbours are alike: they cost nothing.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  if (a == b) return a;
  constexpr std::uint32_t kLanes = 0x00FF00FF;
  const std::uint32_t keep = 256 - weight;
  constexpr std::uint32_t kHalves = 0x00800080;  // rounds each lane to the nearest
  const std::uint32_t even = (((a & kLanes) * keep + (b & kLanes) * weight + kHalves) >> 8) & kLanes;
  const std::uint32_t odd =
      ((((a >> 8) & kLanes) * keep + ((b >> 8) & kLanes) * weight + kHalves) >> 8) & kLanes;
  return even | (odd << 8);
}

// One picture row at the output's width.
void WidenRow(const std::uint8_t* source, const std::array<std::uint32_t, 16>& colours,
              const std::vector<Blend>& columns, std::uint32_t* out) {
  for (std::size_t x = 0; x < columns.size(); ++x) {
    const Blend& blend = columns[x];
    out[x] = Mix(colours[source[blend.first] & 15], colours[source[blend.second] & 15], blend.weight);
  }
}

struct WideRows {
  std::vector<std::uint32_t> pixels;  // two widened picture rows
  std::array<int, 2> row{-1, -1};     // which picture row each holds
};

const std::uint32_t* Widened(WideRows& wide, int row, const Framebuffer& picture,
                             const std::array<std::uint32_t, 16>& colours,
                             const std::vector<Blend>& columns) {
  for (std::size_t slot = 0; slot < 2; ++slot)
    if (wide.row[slot] == row) return wide.pixels.data() + slot * columns.size();
  // Rows are asked for in order: the older one makes room.
  const std::size_t slot = wide.row[0] < wide.row[1] ? 0 : 1;
  wide.row[slot] = row;
  std::uint32_t* out = wide.pixels.data() + slot * columns.size();
  WidenRow(&picture[static_cast<std::size_t>(row * kScreenWidth)], colours, columns, out);
  return out;
}

}  // namespace

SourceRows SmoothPicture(const Framebuffer& picture, const std::array<std::uint32_t, 16>& colours,
                         std::uint32_t black, const PictureRect& fit, const PixelTarget& target,
                         SourceRows rows) {
  const bool whole = rows.first == 0 && rows.last == kScreenHeight - 1;
  SourceRows drawn{target.height, -1};
  if (fit.width <= 0 || fit.height <= 0) return drawn;
  const int scale = EnlargingScale(fit);
  static std::vector<Blend> columns;
  static std::vector<Blend> lines;
  AxisBlends(fit.width, kScreenWidth, scale, columns);
  AxisBlends(fit.height, kScreenHeight, scale, lines);
  static WideRows wide;
  wide.pixels.resize(2 * columns.size());
  wide.row = {-1, -1};
  for (int y = 0; y < target.height; ++y) {
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch_pixels;
    if (y < fit.y || y >= fit.y + fit.height) {
      if (whole) std::fill(row, row + target.width, black);
      continue;
    }
    const Blend& line = lines[static_cast<std::size_t>(y - fit.y)];
    if (line.second < rows.first || line.first > rows.last) continue;
    drawn.first = std::min(drawn.first, y);
    drawn.last = y;
    std::fill(row, row + fit.x, black);
    std::fill(row + fit.x + fit.width, row + target.width, black);
    const std::uint32_t* top = Widened(wide, line.first, picture, colours, columns);
    std::uint32_t* out = row + fit.x;
    if (line.weight == 0) {
      std::memcpy(out, top, columns.size() * 4);
      continue;
    }
    const std::uint32_t* bottom = Widened(wide, line.second, picture, colours, columns);
    for (std::size_t x = 0; x < columns.size(); ++x) out[x] = Mix(top[x], bottom[x], line.weight);
  }
  if (whole) drawn = {0, target.height - 1};
  return drawn;
}
