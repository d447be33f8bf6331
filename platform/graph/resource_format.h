// The formats of the disk's resource files, shared by the font tool that
// writes them and the graphics library that reads them. Numbers are
// little-endian; every offset counts from the start of the file.
//
// Both kinds of file begin with the same header:
//    0  8 bytes  magic
//    8  u16      version (1)
//   10  u16      number of sections
//   12  u32      size of the whole file in bytes
//   16           the sections: number × { u32 offset, u32 length }
//
// "egavga.bgi", the VGA driver: magic "KWVGADRV", three sections:
//   modes    u16 count, then count × { u16 mode, u16 width, u16 height, u16 colours }
//   palette  16 × { u8 red, u8 green, u8 blue }
//   font     u16 glyph count (256), u8 width (8), u8 height (8), then each
//            glyph's rows, top first, bit 7 the leftmost pixel
//
// "trip.chr" and "litt.chr", stroked fonts: magic "KWSTROKE", three sections,
// on a grid whose y grows downwards:
//   metrics  u8 first character, u8 glyph count, i8 cap top, i8 baseline
//   glyphs   count × { u16 first point, u16 point count, i8 left, i8 right };
//            the glyph's advance is right − left; x of its points counts from its middle
//   points   n × { u8 pen (0 move, 1 draw), i8 x, i8 y }; a glyph's first point is a move
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace resource_format {

inline constexpr std::string_view kDriverMagic = "KWVGADRV";
inline constexpr std::string_view kStrokedFontMagic = "KWSTROKE";
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kMagicBytes = 8;
inline constexpr std::size_t kHeaderBytes = 16;
inline constexpr std::size_t kSectionEntryBytes = 8;
inline constexpr std::uint16_t kSectionCount = 3;

enum DriverSection : std::uint16_t { kModesSection = 0, kPaletteSection = 1, kFontSection = 2 };
enum StrokedFontSection : std::uint16_t { kMetricsSection = 0, kGlyphsSection = 1, kPointsSection = 2 };

inline constexpr std::size_t kModeEntryBytes = 8;
inline constexpr std::size_t kPaletteBytes = 16 * 3;
inline constexpr std::size_t kFontHeaderBytes = 4;
inline constexpr std::size_t kMetricsBytes = 4;
inline constexpr std::size_t kGlyphEntryBytes = 6;
inline constexpr std::size_t kPointBytes = 3;

inline constexpr std::uint8_t kPenMove = 0;
inline constexpr std::uint8_t kPenDraw = 1;

// No resource file is anywhere near this size; larger files are refused unread.
inline constexpr std::size_t kMaxFileBytes = 1 << 16;

}  // namespace resource_format
