// Text files of today read as Mazovia: UTF-8 and the Polish code pages of
// Windows (1250), of ISO (8859-2) and of later DOS (852) turned into the
// Mazovia bytes the screens draw. A character Mazovia cannot hold becomes the
// nearest it holds (kit/nearest_characters.h), else a visible stand-in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/short_string.h"

namespace code_page {

enum class FileCodePage { Mazovia, Utf8, Cp1250, Iso8859_2, Cp852 };

// Shown for a character that Mazovia cannot hold and has nothing near, and
// for broken UTF-8.
inline constexpr char kStandIn = '?';

// The code page a setting's value names: "mazovia", "utf-8", "cp1250",
// "iso-8859-2" or "cp852", in any case; none for anything else.
std::optional<FileCodePage> CodePageNamed(std::string_view name);

// The code point of a byte of a single-byte code page (not UTF-8); bytes
// below 128 are themselves. U+FFFD where the code page defines no character.
char32_t SingleByteToUnicode(FileCodePage page, std::uint8_t byte);

// Appends `text` read in `page` to `out` in Mazovia, as far as `out` holds.
// Mazovia is taken as it is. Any other page shows each character as itself
// where Mazovia holds it, else as the nearest characters it holds, else as
// the stand-in; a tab as blanks up to the next multiple of eight columns,
// counted from the start of `out`. For UTF-8, every broken sequence (its
// longest well-formed start) becomes one stand-in.
void AppendAsMazovia(FileCodePage page, std::string_view text, ShortString<255>& out);

// --- which code page a file is read in -------------------------------------

// A scan of a file's bytes, fed in pieces of any size: whether they are
// well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut off at the end) with a multi-byte sequence, and
// read so, plausible text: no C1 control, no private-use or unassigned code
// point, no combining mark at the start of a line or after a blank or a
// control. Mazovia bytes can be well-formed UTF-8 (a box line before a
// Polish capital) but hardly ever make such text.
struct Utf8Scan {
  std::uint8_t pending = 0;  // continuation bytes still to come
  std::uint8_t nextLow = 0;  // the range the next continuation byte must lie in
  std::uint8_t nextHigh = 0;
  char32_t codePoint = 0;  // of the sequence being read
  bool afterBase = false;  // the last character can carry a combining mark
  bool valid = true;
  bool multibyte = false;
};

void ScanUtf8(Utf8Scan& scan, std::string_view bytes);

// The end of one line of a file read the DOS way: a sequence left unfinished
// there is a fault of the file, unless the reader cut the line off at its
// 255 characters in the middle of it. A mark at the start of the next line
// has nothing to combine with.
void EndUtf8Line(Utf8Scan& scan, bool cut_by_reader);

// After the whole file: read it as UTF-8.
bool ReadsAsUtf8(const Utf8Scan& scan);

// The code page a file is read in: the forced one when the setting names
// one, else UTF-8 when the scan says so, else Mazovia.
FileCodePage CodePageOfFile(std::optional<FileCodePage> forced, const Utf8Scan& scan);

// The first line of a file read as UTF-8 without its byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view first_line);

}  // namespace code_page
