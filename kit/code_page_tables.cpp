/*
 * Holds the tables SingleByteToUnicode reads for bytes from 128 up, each entry at index byte minus
 * 0x80. Position is the only key: an entry left out shifts those after it, and std::array fills
 * the end with U+0000 without a compile error. The letter ą, for instance, is byte 0xB9 in the
 * first table (index 57), 0xB1 in the second (49) and 0xA5 in the third (37). The entries are
 * Unicode, which AppendNearest then turns into Mazovia text.
 */
#include "kit/code_page_tables.h"

namespace code_page {

namespace {
// Named because a no-break space looks like a plain blank in the source. It is byte 0xA0 in the
// first two tables but 0xFF, the last entry, in the third.
constexpr char32_t kNbsp = U'\u00A0';
// The soft hyphen, also hard to see in the source: byte 0xAD in the first two tables, 0xF0 in the
// third. NearestInMazovia gives it an empty text.
constexpr char32_t kShy = U'\u00AD';
// Keeps the place of an undefined byte so that later entries stay at their index. Only the first
// table needs it, for bytes 0x81, 0x83, 0x88, 0x90 and 0x98.
constexpr char32_t kX = kUndefined;
}  // namespace

// Windows-1250, Central European.
const std::array<char32_t, 128> kCp1250High = {
    U'€',  kX,   U'‚', kX,   U'„', U'…', U'†', U'‡', kX,   U'‰', U'Š', U'‹', U'Ś', U'Ť', U'Ž', U'Ź',
    kX,    U'‘', U'’', U'“', U'”', U'•', U'–', U'—', kX,   U'™', U'š', U'›', U'ś', U'ť', U'ž', U'ź',
    kNbsp, U'ˇ', U'˘', U'Ł', U'¤', U'Ą', U'¦', U'§', U'¨', U'©', U'Ş', U'«', U'¬', kShy, U'®', U'Ż',
    U'°',  U'±', U'˛', U'ł', U'´', U'µ', U'¶', U'·', U'¸', U'ą', U'ş', U'»', U'Ľ', U'˝', U'ľ', U'ż',
    U'Ŕ',  U'Á', U'Â', U'Ă', U'Ä', U'Ĺ', U'Ć', U'Ç', U'Č', U'É', U'Ę', U'Ë', U'Ě', U'Í', U'Î', U'Ď',
    U'Đ',  U'Ń', U'Ň', U'Ó', U'Ô', U'Ő', U'Ö', U'×', U'Ř', U'Ů', U'Ú', U'Ű', U'Ü', U'Ý', U'Ţ', U'ß',
    U'ŕ',  U'á', U'â', U'ă', U'ä', U'ĺ', U'ć', U'ç', U'č', U'é', U'ę', U'ë', U'ě', U'í', U'î', U'ď',
    U'đ',  U'ń', U'ň', U'ó', U'ô', U'ő', U'ö', U'÷', U'ř', U'ů', U'ú', U'ű', U'ü', U'ý', U'ţ', U'˙',
};

// ISO 8859-2, Latin-2. Bytes 128 to 159 are the C1 control characters.
const std::array<char32_t, 128> kIso8859_2High = {
    U'\u0080', U'\u0081', U'\u0082', U'\u0083', U'\u0084', U'\u0085', U'\u0086', U'\u0087', U'\u0088',
    U'\u0089', U'\u008A', U'\u008B', U'\u008C', U'\u008D', U'\u008E', U'\u008F', U'\u0090', U'\u0091',
    U'\u0092', U'\u0093', U'\u0094', U'\u0095', U'\u0096', U'\u0097', U'\u0098', U'\u0099', U'\u009A',
    U'\u009B', U'\u009C', U'\u009D', U'\u009E', U'\u009F', kNbsp,     U'Ą',      U'˘',      U'Ł',
    U'¤',      U'Ľ',      U'Ś',      U'§',      U'¨',      U'Š',      U'Ş',      U'Ť',      U'Ź',
    kShy,      U'Ž',      U'Ż',      U'°',      U'ą',      U'˛',      U'ł',      U'´',      U'ľ',
    U'ś',      U'ˇ',      U'¸',      U'š',      U'ş',      U'ť',      U'ź',      U'˝',      U'ž',
    U'ż',      U'Ŕ',      U'Á',      U'Â',      U'Ă',      U'Ä',      U'Ĺ',      U'Ć',      U'Ç',
    U'Č',      U'É',      U'Ę',      U'Ë',      U'Ě',      U'Í',      U'Î',      U'Ď',      U'Đ',
    U'Ń',      U'Ň',      U'Ó',      U'Ô',      U'Ő',      U'Ö',      U'×',      U'Ř',      U'Ů',
    U'Ú',      U'Ű',      U'Ü',      U'Ý',      U'Ţ',      U'ß',      U'ŕ',      U'á',      U'â',
    U'ă',      U'ä',      U'ĺ',      U'ć',      U'ç',      U'č',      U'é',      U'ę',      U'ë',
    U'ě',      U'í',      U'î',      U'ď',      U'đ',      U'ń',      U'ň',      U'ó',      U'ô',
    U'ő',      U'ö',      U'÷',      U'ř',      U'ů',      U'ú',      U'ű',      U'ü',      U'ý',
    U'ţ',      U'˙',
};

// IBM 852, the Latin-2 code page of DOS: the PC's box and block characters
// where code page 437 has them.
const std::array<char32_t, 128> kCp852High = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'ů', U'ć', U'ç', U'ł', U'ë', U'Ő', U'ő', U'î', U'Ź', U'Ä', U'Ć',
    U'É', U'Ĺ', U'ĺ', U'ô', U'ö', U'Ľ', U'ľ', U'Ś', U'ś', U'Ö', U'Ü', U'Ť', U'ť', U'Ł', U'×', U'č',
    U'á', U'í', U'ó', U'ú', U'Ą', U'ą', U'Ž', U'ž', U'Ę', U'ę', U'¬', U'ź', U'Č', U'ş', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'Á', U'Â', U'Ě', U'Ş', U'╣', U'║', U'╗', U'╝', U'Ż', U'ż', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'Ă', U'ă', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'¤',
    U'đ', U'Đ', U'Ď', U'Ë', U'ď', U'Ň', U'Í', U'Î', U'ě', U'┘', U'┌', U'█', U'▄', U'Ţ', U'Ů', U'▀',
    U'Ó', U'ß', U'Ô', U'Ń', U'ń', U'ň', U'Š', U'š', U'Ŕ', U'Ú', U'ŕ', U'Ű', U'ý', U'Ý', U'ţ', U'´',
    kShy, U'˝', U'˛', U'ˇ', U'˘', U'§', U'÷', U'¸', U'°', U'¨', U'˙', U'ű', U'Ř', U'ř', U'■', kNbsp,
};

}  // namespace code_page
