// A text file read the DOS way into a table of screen lines, as the reader
// holds an article and Kartolist its file.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "kit/code_page_conversion.h"
#include "platform/short_string.h"

// As much of a line as the screens show.
using TextLine = ShortString<64>;

// What becomes of a line (its first 255 characters) on its way into the table.
using LineTransform = TextLine (*)(const ShortString<255>& line);

// Opens `name` and reads it line by line while it has not ended and fewer than
// lines.size() are held: each line goes into the next entry, cut to 64
// characters, or as `transform` gives it. Entries after the last line held are
// left as they were. Returns the number of lines held. A file that cannot be
// opened or read ends the program with the run-time I/O error.
int LoadTextLines(std::string_view name, std::span<TextLine> lines, LineTransform transform = nullptr);

// Reads as above, each line turned from `page` into Mazovia before it is cut
// to 64 characters; a byte-order mark before the first line of UTF-8 is dropped.
int LoadTextLines(std::string_view name, std::span<TextLine> lines, code_page::FileCodePage page);

// The code page LoadTextLines reads `name` in for a table of `line_count`
// lines: `forced` when given; else UTF-8 when the lines it would hold (each
// line's first 255 characters) read as UTF-8 (code_page::Utf8Scan: well
// formed, with a multi-byte sequence, plausible text); else Mazovia. Without `forced` the file is read
// through once.
code_page::FileCodePage CodePageOfTextFile(std::string_view name, std::size_t line_count,
                                           std::optional<code_page::FileCodePage> forced);

// The two together, the file read once: its lines held (at most Kartolist's
// 900) decide the code page unless `forced` names one, and are then read in
// it as LoadTextLines reads them.
int LoadTextLinesInItsCodePage(std::string_view name, std::span<TextLine> lines,
                               std::optional<code_page::FileCodePage> forced);
