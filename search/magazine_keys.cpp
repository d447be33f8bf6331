#include "search/magazine_keys.h"

namespace search {

namespace {

// The section index shows fourteen rows a page; its last page holds the
// rest, which may be one row more (the reader counts pages by fifteen).
constexpr std::size_t kRowsPerPage = 14;
constexpr std::size_t kPageCountDivisor = 15;
// The last page a digit reaches, with "0".
constexpr int kLastDigitPage = 10;

}  // namespace

int MagazinePage(std::size_t line_in_article) {
  return static_cast<int>(line_in_article / kMagazineLinesPerPage) + 1;
}

std::string MagazineKeys(int section, std::size_t slot, std::size_t article_count) {
  const std::size_t last_page = article_count / kPageCountDivisor;
  const std::size_t page = slot / kRowsPerPage < last_page ? slot / kRowsPerPage : last_page;
  std::string keys = std::to_string(section);
  for (std::size_t turn = 0; turn < page; ++turn) keys += " Right";
  for (std::size_t row = page * kRowsPerPage; row < slot; ++row) keys += " Down";
  return keys + " Enter";
}

std::string MagazineKeysToPage(int section, std::size_t slot, std::size_t article_count, int page) {
  std::string keys = MagazineKeys(section, slot, article_count);
  if (page <= 1) return keys;
  if (page < kLastDigitPage) return keys + " " + std::to_string(page);
  keys += " 0";
  for (int turn = kLastDigitPage; turn < page; ++turn) keys += " Right";
  return keys;
}

std::string KeysFragment(const std::string& keys) {
  std::string fragment = "keys=";
  for (const char c : keys) fragment += c == ' ' ? std::string("%20") : std::string(1, c);
  return fragment;
}

}  // namespace search
