// The index of the text edition: a plain UTF-8 file that names each section
// (the folder its texts are in) and, for each article, its file, title and
// author, separated by tabs; a fourth field says when a file is not there.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "tools/export/issue_contents.h"

namespace exporter {

inline constexpr std::string_view kTextIndexName = "index.txt";

void WriteTextIndex(std::FILE* index, const std::vector<ExportedSection>& sections, ArticleState pager_text);

}  // namespace exporter
