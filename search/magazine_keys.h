// The keys that open an article in the magazine from its start, for the
// HTML edition's links into the reader's page (its #keys=).
#pragma once

#include <cstddef>
#include <string>

namespace exporter {

// From the main menu: the section's digit opens its index with the first
// row current; Right turns its pages (each to its first row), Down moves
// within a page, Enter opens the article at its first page. Key tokens
// joined by blanks: "2 Down Down Enter".
std::string MagazineKeys(int section, std::size_t slot, std::size_t article_count);

// `keys` as the fragment of an address: "keys=2%20Down%20Enter".
std::string KeysFragment(const std::string& keys);

}  // namespace exporter
