// The search on a disk folder: its articles in the search index
// (search/), read as the export reads them, and what `--find` prints.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "search/search_index.h"
#include "search/search_match.h"
#include "tools/export/issue_contents.h"
#include "tools/export/issue_export.h"

namespace exporter {

// The index in an export's folder.
inline constexpr std::string_view kSearchIndexName = "search-index.txt";

// Starts the article's entry in the index; its lines follow.
void AddArticleToIndex(search::SearchIndex& index, const ExportedSection& section,
                       const ExportedArticle& article);

// Takes the last article out again, with its lines (one that could not be read).
void DropLastArticle(search::SearchIndex& index);

// The index of a disk folder's articles (the hidden section's only with
// `hidden_section`); false when the folder cannot be read, with why in
// `report`, which also says what was passed over.
bool IndexOfDisk(const std::string& disk_folder, bool hidden_section, search::SearchIndex& index,
                 ExportReport& report);

// One line a match: section, title, page, the line, and the start keys
// that open it ("with the access code" for the hidden section), tab-separated.
void WriteMatches(std::FILE* out, const search::SearchIndex& index, const search::SearchResults& results);

}  // namespace exporter
