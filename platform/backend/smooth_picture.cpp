#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/backend/output_rows.h"

namespace {

// One output pixel's place along an axis: the two picture pixels it blends,
// and how much of the second (0 to 256).
struct Blend {
  std::uint16_t first = 0;
  std::uint16_t second = 0;
  std::uint32_t weight = 0;
};

// One axis's blends, kept while the sizes stay: making them takes two
// divisions an output pixel.
struct AxisTable {
  int output = -1;
  int source = -1;
  int scale = -1;
  std::vector<Blend> blends;
};

// The enlarged picture (`source` × scale) sampled at the output pixels' centres.
const std::vector<Blend>& AxisBlends(AxisTable& table, int output, int source, int scale) {
  if (table.output == output && table.source == source && table.scale == scale) return table.blends;
  table.output = output;
  table.source = source;
  table.scale = scale;
  std::vector<Blend>& blends = table.blends;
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
  return blends;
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

// The first and the last output pixel whose blends take a picture pixel of
// `span`.
OutputSpan OutputOf(const std::vector<Blend>& blends, SourceColumns span) {
  const auto from = std::partition_point(blends.begin(), blends.end(),
                                         [&](const Blend& blend) { return blend.second < span.first; });
  const auto end =
      std::partition_point(from, blends.end(), [&](const Blend& blend) { return blend.first <= span.last; });
  return {static_cast<int>(from - blends.begin()), static_cast<int>(end - blends.begin()) - 1};
}

// Both spans, or whichever is not empty.
SourceColumns Union(SourceColumns a, SourceColumns b) {
  if (a.first > a.last) return b;
  if (b.first > b.last) return a;
  return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

// Output pixels `span` of one picture row at the output's width.
void WidenRow(const std::uint8_t* source, const std::array<std::uint32_t, 16>& colours,
              const std::vector<Blend>& columns, OutputSpan span, std::uint32_t* out) {
  for (int x = span.from; x <= span.to; ++x) {
    const Blend& blend = columns[static_cast<std::size_t>(x)];
    out[x] = Mix(colours[source[blend.first] & 15], colours[source[blend.second] & 15], blend.weight);
  }
}

struct WideRows {
  std::vector<std::uint32_t> pixels;  // two widened picture rows
  std::array<int, 2> row{-1, -1};     // which picture row each holds
  std::array<OutputSpan, 2> span{};   // and which of its output pixels
};

const std::uint32_t* Widened(WideRows& wide, int row, OutputSpan span, const Framebuffer& picture,
                             const std::array<std::uint32_t, 16>& colours,
                             const std::vector<Blend>& columns) {
  for (std::size_t slot = 0; slot < 2; ++slot)
    if (wide.row[slot] == row && wide.span[slot].from <= span.from && wide.span[slot].to >= span.to)
      return wide.pixels.data() + slot * columns.size();
  // Rows are asked for in order: the older one makes room.
  const std::size_t slot = wide.row[0] == row          ? 0
                           : wide.row[1] == row        ? 1
                           : wide.row[0] < wide.row[1] ? 0
                                                       : 1;
  wide.row[slot] = row;
  wide.span[slot] = span;
  std::uint32_t* out = wide.pixels.data() + slot * columns.size();
  WidenRow(&picture[static_cast<std::size_t>(row * kScreenWidth)], colours, columns, span, out);
  return out;
}

}  // namespace

SourceRows SmoothPicture(const Framebuffer& picture, const std::array<std::uint32_t, 16>& colours,
                         std::uint32_t black, const PictureRect& fit, const PixelTarget& target,
                         SourceRows rows, const RowColumns* columns, OutputStrips* drawn) {
  if (fit.width <= 0 || fit.height <= 0) return {target.height, -1};
  const int scale = EnlargingScale(fit);
  static AxisTable across;
  static AxisTable down;
  const std::vector<Blend>& blends = AxisBlends(across, fit.width, kScreenWidth, scale);
  const std::vector<Blend>& lines = AxisBlends(down, fit.height, kScreenHeight, scale);
  static WideRows wide;
  wide.pixels.resize(2 * blends.size());
  wide.row = {-1, -1};
  // The columns of a picture row to draw anew: none outside `rows`.
  const auto changed = [&](int row) {
    if (row < rows.first || row > rows.last) return SourceColumns{0, -1};
    return columns != nullptr ? (*columns)[static_cast<std::size_t>(row)] : SourceColumns{};
  };
  return DrawOutputRows(black, fit, target, rows, columns, drawn, [&](int y, std::uint32_t* out) {
    const Blend& line = lines[static_cast<std::size_t>(y - fit.y)];
    const SourceColumns source = Union(changed(line.first), changed(line.second));
    if (source.first > source.last) return OutputSpan{};
    const OutputSpan span = OutputOf(blends, source);
    if (span.from > span.to) return span;
    const std::uint32_t* top = Widened(wide, line.first, span, picture, colours, blends);
    if (line.weight == 0) {
      std::memcpy(out + span.from, top + span.from, static_cast<std::size_t>(span.to - span.from + 1) * 4);
      return span;
    }
    const std::uint32_t* bottom = Widened(wide, line.second, span, picture, colours, blends);
    for (int x = span.from; x <= span.to; ++x) out[x] = Mix(top[x], bottom[x], line.weight);
    return span;
  });
}
