#include "platform/vga/vga_planes.h"

#include <array>

#include "platform/framebuffer.h"
#include "platform/screen_words.h"
#include "platform/vga.h"

namespace {

constexpr int kPlaneCount = 4;
constexpr int kBytesPerScanLine = 80;

std::array<std::array<std::uint8_t, kPlaneBytes>, kPlaneCount> g_planes{};

// Each pixel's colour takes bit p from plane p.
void ShowByte(std::uint16_t offset) {
  const int scan_line = offset / kBytesPerScanLine;
  const int first_x = offset % kBytesPerScanLine * 8;
  std::uint8_t* pixel = &Screen()[static_cast<std::size_t>(scan_line * kScreenWidth + first_x)];
  bool changed = false;
  for (int bit = 7; bit >= 0; --bit) {
    std::uint8_t colour = 0;
    for (int p = 0; p < kPlaneCount; ++p)
      colour |= static_cast<std::uint8_t>(((g_planes[p][offset] >> bit) & 1) << p);
    changed = changed || *pixel != colour;
    *pixel++ = colour;
  }
  if (changed) MarkScreenChanged(scan_line, first_x, first_x + 7);
}

}  // namespace

void WritePlaneBytes(std::uint16_t offset, const std::uint8_t (&plane_bytes)[4]) {
  if (offset >= kPlaneBytes) return;
  for (int p = 0; p < kPlaneCount; ++p) g_planes[p][offset] = plane_bytes[p];
  ShowByte(offset);
}

void ClearPlanes() {
  for (auto& plane : g_planes) plane.fill(0);
}

void VgaStore(std::uint16_t offset, std::uint8_t value) {
  const std::uint8_t all_planes[4] = {value, value, value, value};
  WritePlaneBytes(offset, all_planes);
  const int x = offset % kBytesPerScanLine * 8;
  const int y = offset / kBytesPerScanLine;
  ForgetScreenTextsIn({x, y, x + 7, y});
}

std::uint8_t VgaPlaneByte(int plane, std::uint16_t offset) {
  if (plane < 0 || plane >= kPlaneCount || offset >= kPlaneBytes) return 0;
  return g_planes[plane][offset];
}
