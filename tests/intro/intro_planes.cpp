#include "intro_planes.h"

#include "intro/data_block.h"
#include "intro/frame.h"
#include "intro/line_drawer.h"
#include "platform/vga.h"

std::set<int> LitOffsets() {
  std::set<int> offsets;
  for (int offset = 0; offset < kPlaneBytes; ++offset)
    if (VgaPlaneByte(0, static_cast<std::uint16_t>(offset)) != 0) offsets.insert(offset);
  return offsets;
}

std::set<LogicalPoint> LitPoints() {
  std::set<LogicalPoint> points;
  for (const int offset : LitOffsets()) points.insert({offset % intro::kRowBytes, offset / intro::kRowBytes});
  return points;
}

Framebuffer ExpectedScreenAt(std::uint16_t angle) {
  ResetVga();
  Screen().fill(0);
  intro::LoadProgramImage();
  BiosSetCursor(25, 30);
  DosPrintString(intro::data.credit);
  intro::ConvertStrokeTable();
  intro::angle = angle;
  intro::TransformFigure();
  intro::colour = intro::kDrawColour;
  intro::DrawStrokes();
  return Screen();
}
