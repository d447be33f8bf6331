// The keys that open an article in the magazine from its start, and a page
// of it: for the HTML edition's links into the reader's page (its #keys=),
// a search result's link and the KWADRYNA_START keys `--find` prints.
#pragma once

#include <cstddef>
#include <string>

namespace search {

// The article pager's lines a page: the page of an article's line.
inline constexpr std::size_t kMagazineLinesPerPage = 20;
int MagazinePage(std::size_t line_in_article);

// From the main menu: the section's digit opens its index with the first
// row current; Right turns its pages (each to its first row), Down moves
// within a page, Enter opens the article at its first page. Key tokens
// joined by blanks: "2 Down Down Enter".
std::string MagazineKeys(int section, std::size_t slot, std::size_t article_count);

// The same on to the article's `page`: the digits 2 to 9 and 0 jump to pages
// 2 to 10, Right turns on from there.
std::string MagazineKeysToPage(int section, std::size_t slot, std::size_t article_count, int page);

// `keys` as the fragment of an address: "keys=2%20Down%20Enter".
std::string KeysFragment(const std::string& keys);

}  // namespace search
