// The pages of the HTML edition: the index of the six sections and one page
// for each text, which the export writes between BeginTextPage and
// EndTextPage as escaped text.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "tools/export/issue_contents.h"

namespace exporter {

inline constexpr std::string_view kIndexPageName = "index.html";

void WriteIndexPage(std::FILE* page, const std::vector<ExportedSection>& sections, ArticleState pager_text);

// The page of one text up to the opening of its <pre>: the way back to the
// index, where the text belongs, its heading and byline.
void BeginTextPage(std::FILE* page, std::string_view page_title, std::string_view belongs_to,
                   std::string_view heading, std::string_view byline);

// The close of the text, and links to the texts before and after it (null:
// none).
void EndTextPage(std::FILE* page, const ExportedArticle* previous, const ExportedArticle* next);

void BeginArticlePage(std::FILE* page, const ExportedSection& section, const ExportedArticle& article);
void BeginPagerTextPage(std::FILE* page);

}  // namespace exporter
