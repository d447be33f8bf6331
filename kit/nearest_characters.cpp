#include "kit/nearest_characters.h"

#include <iterator>

namespace code_page {

namespace {

// Latin letters that Mazovia lacks, and in the same place below each the
// letter without its accent.
constexpr std::u32string_view kAccented =
    U"ÀÁÂÃÅÈÉÊËÌÍÎÏÐÑÒÔÕØÙÚÛÝáãåìíðñòõøúýÿĀāĂăĈĉĊċČčĎď"
    U"ĐđĒēĔĕĖėĚěĜĝĞğĠġĢģĤĥĦħĨĩĪīĬĭĮįİıĴĵĶķĸĹĺĻļĽľĿŀŅņŇ"
    U"ňŊŋŌōŎŏŐőŔŕŖŗŘřŜŝŞşŠšŢţŤťŦŧŨũŪūŬŭŮůŰűŲųŴŵŶŷŸŽžſ";
constexpr std::string_view kUnaccented =
    "AAAAAEEEEIIIIDNOOOOUUUYaaaiidnooouyyAaAaCcCcCcDd"
    "DdEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjKkkLlLlLlLlNnN"
    "nNnOoOoOoRrRrRrSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzs";
static_assert(kAccented.size() == kUnaccented.size());

struct Nearest {
  char32_t character;
  std::string_view mazovia;
};

// Letters written with two, spaces, dashes, quotation marks, the ellipsis
// and the other signs of typesetting; an empty text for those that show
// nothing. The PC font's bullet operator stands for a bullet.
constexpr Nearest kNearest[] = {
    {U'©', "(C)"},    {U'\u00AD', ""},  {U'®', "(R)"},    {U'´', "'"},      {U'Æ', "AE"},
    {U'×', "x"},      {U'Þ', "Th"},     {U'æ', "ae"},     {U'þ', "th"},     {U'Ĳ', "IJ"},
    {U'ĳ', "ij"},     {U'ŉ', "'n"},     {U'Œ', "OE"},     {U'œ', "oe"},     {U'\u2002', " "},
    {U'\u2003', " "}, {U'\u2004', " "}, {U'\u2005', " "}, {U'\u2006', " "}, {U'\u2007', " "},
    {U'\u2008', " "}, {U'\u2009', " "}, {U'\u200A', " "}, {U'\u200B', ""},  {U'\u200C', ""},
    {U'\u200D', ""},  {U'‐', "-"},      {U'‑', "-"},      {U'‒', "-"},      {U'–', "-"},
    {U'—', "-"},      {U'―', "-"},      {U'‘', "'"},      {U'’', "'"},      {U'‚', "'"},
    {U'‛', "'"},      {U'“', "\""},     {U'”', "\""},     {U'„', "\""},     {U'‟', "\""},
    {U'•', "\xF9"},   {U'…', "..."},    {U'\u202F', " "}, {U'′', "'"},      {U'″', "\""},
    {U'‹', "<"},      {U'›', ">"},      {U'\u205F', " "}, {U'\u2060', ""},  {U'€', "EUR"},
    {U'™', "TM"},     {U'−', "-"},      {U'ﬀ', "ff"},     {U'ﬁ', "fi"},     {U'ﬂ', "fl"},
    {U'ﬃ', "ffi"},    {U'ﬄ', "ffl"},    {U'\uFEFF', ""}};

constexpr bool Sorted() {
  for (std::size_t i = 1; i < std::size(kNearest); ++i)
    if (kNearest[i - 1].character >= kNearest[i].character) return false;
  return true;
}
static_assert(Sorted(), "the table is searched by halves");

}  // namespace

std::optional<std::string_view> NearestInMazovia(char32_t c) {
  const std::size_t accented = kAccented.find(c);
  if (accented != std::u32string_view::npos) return kUnaccented.substr(accented, 1);
  std::size_t low = 0;
  std::size_t high = std::size(kNearest);
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (kNearest[middle].character < c) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low < std::size(kNearest) && kNearest[low].character == c) return kNearest[low].mazovia;
  return std::nullopt;
}

}  // namespace code_page
