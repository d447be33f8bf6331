#include "reader/placed_text.h"

#include "kit/polish_text.h"

void DrawPlacedTexts(std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) DrawPolishText(t.x, t.y, t.colour, t.text);
}
