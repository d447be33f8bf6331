#!/usr/bin/env python3
"""Writes kit/unicode_ranges.cpp from the Unicode database of Python's
unicodedata: the code points from U+0080 on that a text may hold (assigned,
neither private use nor a C1 control) and the combining marks.

    tools/unicode/unicode_ranges.py > kit/unicode_ranges.cpp && clang-format -i kit/unicode_ranges.cpp
"""
import sys
import unicodedata


def ranges(holds):
    found, start = [], None
    for c in range(0x80, 0x110000):
        if holds(c) and start is None:
            start = c
        elif not holds(c) and start is not None:
            found.append((start, c - 1))
            start = None
    if start is not None:
        found.append((start, 0x10FFFF))
    return found


def in_text(c):
    return 0x9F < c and unicodedata.category(chr(c)) not in ("Cn", "Co", "Cs")


def combining(c):
    return unicodedata.category(chr(c)).startswith("M")


def table(name, found):
    numbers = ", ".join(f"0x{first:X}, 0x{last:X}" for first, last in found)
    return f"// First and last code point of each range.\nconstexpr char32_t {name}[] = {{{numbers}}};\n"


sys.stdout.write(
    f"""// Made by tools/unicode/unicode_ranges.py from Unicode {unicodedata.unidata_version}; do not edit.
#include "kit/unicode_ranges.h"

#include <algorithm>
#include <iterator>

namespace code_page {{

namespace {{

{table("kInTextRanges", ranges(in_text))}
{table("kCombiningRanges", ranges(combining))}
template <std::size_t N>
bool InRanges(const char32_t (&ranges)[N], char32_t c) {{
  // The first bound past c: c lies in a range when that bound is a range's
  // last code point, or when c is one.
  const auto bound = static_cast<std::size_t>(std::upper_bound(std::begin(ranges), std::end(ranges), c) -
                                              std::begin(ranges));
  return bound % 2 == 1 || (bound > 0 && ranges[bound - 1] == c);
}}

}}  // namespace

bool IsTextCodePoint(char32_t c) {{
  return c < 0x80 || InRanges(kInTextRanges, c);
}}

bool IsCombiningMark(char32_t c) {{
  return InRanges(kCombiningRanges, c);
}}

}}  // namespace code_page
"""
)
