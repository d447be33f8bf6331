#include "platform/web/page_picture.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using RgbaPicture = std::array<std::uint32_t, kScreenWidth * kScreenHeight>;

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

constexpr std::array<std::uint32_t, 16> RgbaPalette() {
  std::array<std::uint32_t, 16> rgba{};
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const Rgb c = kVgaPalette[i];
    rgba[i] = kOpaqueBlack | std::uint32_t{c.b} << 16 | std::uint32_t{c.g} << 8 | c.r;
  }
  return rgba;
}
constexpr std::array<std::uint32_t, 16> kRgbaPalette = RgbaPalette();

struct PagePicture {
  std::unique_ptr<Framebuffer> picture = std::make_unique<Framebuffer>();
  std::unique_ptr<RgbaPicture> rgba = std::make_unique<RgbaPicture>();
  int width = 0;  // the canvas's, in device pixels
  int height = 0;
  std::vector<std::uint32_t> smoothed;  // at the canvas's size, when between whole scales
  PictureChanges unsmoothed;            // of the picture, the changes not smoothed yet
};

PagePicture g_page;

bool Smoothing() {
  return g_page.width % kScreenWidth != 0 && g_page.width > 0 && g_page.height > 0;
}

// The changes not smoothed yet smoothed: the output rows drawn.
SourceRows Smooth() {
  const PictureChanges& changes = g_page.unsmoothed;
  if (!Smoothing() || !AnyChanges(changes)) return {0, -1};
  const PixelTarget target{g_page.smoothed.data(), g_page.width, g_page.height, g_page.width};
  const PictureRect fit{0, 0, g_page.width, g_page.height};
  const SourceRows drawn =
      changes.whole ? SmoothPicture(*g_page.picture, kRgbaPalette, kOpaqueBlack, fit, target)
                    : SmoothPicture(*g_page.picture, kRgbaPalette, kOpaqueBlack, fit, target,
                                    SourceRows{changes.rows.first, changes.rows.last}, &changes.columns);
  ForgetChanges(g_page.unsmoothed);
  return drawn;
}

// The box of the picture that holds its changes.
PictureRect ChangedBox(const PictureChanges& changes) {
  if (changes.whole) return {0, 0, kScreenWidth, kScreenHeight};
  int left = kScreenWidth;
  int right = -1;
  for (int y = changes.rows.first; y <= changes.rows.last; ++y) {
    const SourceColumns columns = changes.columns[static_cast<std::size_t>(y)];
    if (columns.first > columns.last) continue;
    left = std::min(left, columns.first);
    right = std::max(right, columns.last);
  }
  if (right < left) return {};
  return {left, changes.rows.first, right - left + 1, changes.rows.last - changes.rows.first + 1};
}

// The smallest length whole both in CSS and in device pixels (1 and 3 at a
// ratio of 3, 4 and 5 at 1.25); device pixels alone at a ratio that has
// none small.
struct GridUnit {
  double css = 1;
  int device = 1;
};

GridUnit GridUnitAt(double ratio) {
  for (int css = 1; css <= 8; ++css) {
    const long device = std::lround(ratio * css);
    if (device > 0 && std::fabs(ratio * css - static_cast<double>(device)) < 0.001)
      return {static_cast<double>(css), static_cast<int>(device)};
  }
  return {1 / ratio, 1};
}

}  // namespace

const std::uint32_t* KeepPagePicture(const Framebuffer& picture, const PictureChanges& changes,
                                     PictureRect& changed) {
  changed = ChangedBox(changes);
  for (int y = changed.y; y < changed.y + changed.height; ++y) {
    const auto from = static_cast<std::size_t>(y * kScreenWidth + changed.x);
    for (std::size_t i = from; i < from + static_cast<std::size_t>(changed.width); ++i) {
      (*g_page.picture)[i] = picture[i];
      (*g_page.rgba)[i] = kRgbaPalette[picture[i] & 0x0F];
    }
  }
  AddChanges(g_page.unsmoothed, changes);
  return g_page.rgba->data();
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const double* FitPageCanvas(int room_width, int room_height, double ratio,
                                                 int fixed_scale) {
  static std::array<double, 3> fitted{};
  const GridUnit unit = GridUnitAt(ratio);
  const int fitting = static_cast<int>(
      std::floor(std::min(room_width / double{kScreenWidth}, room_height / double{kScreenHeight}) / ratio));
  const int scale = std::min(fixed_scale, fitting);
  PictureRect size;
  if (scale >= 1) {
    const int device = std::max(1, static_cast<int>(std::lround(scale * ratio)));
    size = {0, 0, kScreenWidth * device, kScreenHeight * device};
  } else {
    // Its sides whole device and CSS pixels both: the browser resamples a
    // canvas of a fractional size.
    const int step = 4 * unit.device;
    size = LargestPicture(room_width, room_height, step);
    if (size.width < step) size = {0, 0, step, step * kScreenHeight / kScreenWidth};
  }
  if (size.width != g_page.width || size.height != g_page.height) {
    g_page.width = size.width;
    g_page.height = size.height;
    g_page.smoothed.assign(Smoothing() ? static_cast<std::size_t>(size.width * size.height) : 0,
                           kOpaqueBlack);
    g_page.unsmoothed.whole = true;
  }
  fitted = {static_cast<double>(size.width), static_cast<double>(size.height), unit.css};
  return fitted.data();
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* SmoothPagePicture() {
  static std::array<std::int32_t, 3> smoothed{};
  const SourceRows drawn = Smooth();
  smoothed = {drawn.first, drawn.last,
              static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(g_page.smoothed.data()))};
  return smoothed.data();
}

}  // extern "C"
