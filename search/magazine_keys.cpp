#include "search/magazine_keys.h"

namespace exporter {

namespace {

// The section index shows fourteen rows a page; its last page holds the
// rest, which may be one row more (the reader counts pages by fifteen).
constexpr std::size_t kRowsPerPage = 14;
constexpr std::size_t kPageCountDivisor = 15;

}  // namespace

std::string MagazineKeys(int section, std::size_t slot, std::size_t article_count) {
  const std::size_t last_page = article_count / kPageCountDivisor;
  const std::size_t page = slot / kRowsPerPage < last_page ? slot / kRowsPerPage : last_page;
  std::string keys = std::to_string(section);
  for (std::size_t turn = 0; turn < page; ++turn) keys += " Right";
  for (std::size_t row = page * kRowsPerPage; row < slot; ++row) keys += " Down";
  return keys + " Enter";
}

std::string KeysFragment(const std::string& keys) {
  std::string fragment = "keys=";
  for (const char c : keys) fragment += c == ' ' ? std::string("%20") : std::string(1, c);
  return fragment;
}

}  // namespace exporter
