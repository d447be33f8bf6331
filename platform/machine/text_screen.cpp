#include "platform/text_screen.h"

namespace {
TextScreen g_text;
}

TextScreen& Text() {
  return g_text;
}

void ClearTextScreen() {
  for (auto& row : g_text.cells) row.fill(' ');
  g_text.cursorColumn = 0;
  g_text.cursorRow = 0;
}
