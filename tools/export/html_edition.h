// The pages of the HTML edition: the index of the six sections and one page
// for each text, which the export writes between BeginTextPage and
// EndTextPage as escaped text.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/export/issue_contents.h"

namespace exporter {

inline constexpr std::string_view kIndexPageName = "index.html";

// What the pages lead to on a site beside them, as they see it: the
// reader's page (for the search results) and the search module, which gives
// each page a search field. Empty: none.
struct SiteLinks {
  std::string readerPage;
  std::string searchScript;
};

void WriteIndexPage(std::FILE* page, const std::vector<ExportedSection>& sections, ArticleState pager_text,
                    const SiteLinks& site);

// Where a text's page leads besides its index: the texts before and after
// it (null: none), and the address that opens it in the magazine (empty:
// none).
struct TextPageLinks {
  const ExportedArticle* previous = nullptr;
  const ExportedArticle* next = nullptr;
  std::string magazine;
};

// The address of the reader's page at `article`, or empty: none for the
// hidden section (its links would need the access code) or without a
// reader's page.
std::string MagazineAddress(std::string_view reader_page, const ExportedSection& section,
                            const ExportedArticle& article);

// The close of the text, and the links to the texts before and after it.
void EndTextPage(std::FILE* page, const TextPageLinks& links);

// A page up to the opening of its text: the way back to the index and to
// its section, the magazine's page at it, the search field, the texts
// before and after it, its heading and byline.
void BeginArticlePage(std::FILE* page, const ExportedSection& section, const ExportedArticle& article,
                      const TextPageLinks& links, const SiteLinks& site);
void BeginPagerTextPage(std::FILE* page, const SiteLinks& site);

}  // namespace exporter
