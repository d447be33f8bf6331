// The issue's table of contents: the six sections with their articles'
// titles and authors, and the hidden section that takes the place of the
// sixth when the access code is given. All texts in Mazovia.
#pragma once

#include <span>
#include <string_view>

#include "platform/short_string.h"

namespace issue {

inline constexpr int kSectionCount = 6;
// The sixth section, which the hidden section replaces.
inline constexpr int kHiddenSectionNumber = 6;

struct CatalogueArticle {
  ShortString<64> title;  // may be longer than the reader's slot holds
  ShortString<64> author;
};

struct CatalogueSection {
  std::string_view name;
  std::span<const CatalogueArticle> articles;  // slot 0 first
};

// Sections 1 to 6 as the issue lists them, the help section as 6.
const CatalogueSection& CatalogueSectionNumber(int section);
const CatalogueSection& HiddenSection();

}  // namespace issue
