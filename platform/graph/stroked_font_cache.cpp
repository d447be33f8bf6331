#include "platform/graph/stroked_font_cache.h"

#include <array>

#include "platform/graph.h"
#include "platform/graph/graph_state.h"

namespace {

struct CachedFont {
  bool loaded = false;
  StrokedFont font;
};

std::array<CachedFont, 2> g_fonts;

}  // namespace

const StrokedFont* LoadStrokedFont(std::int16_t font, std::int16_t& result) {
  CachedFont& cached = g_fonts[font == kTriplexFont ? 0 : 1];
  if (cached.loaded) return &cached.font;
  ResourceBytes bytes;
  const ResourceRead read =
      ReadResourceFileUnder(Graph().searchPrefix, font == kTriplexFont ? "trip.chr" : "litt.chr", bytes);
  if (read != ResourceRead::Ok) {
    result = read == ResourceRead::Missing ? kGrFontNotFound : kGrInvalidFont;
    return nullptr;
  }
  if (!ReadStrokedFont(bytes, cached.font)) {
    result = kGrInvalidFont;
    return nullptr;
  }
  cached.loaded = true;
  return &cached.font;
}

void ForgetStrokedFonts() {
  g_fonts = {};
}
