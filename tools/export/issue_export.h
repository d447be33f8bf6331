// The whole export: every text of a disk folder (the issue's articles and
// the pager's sample) into OUT/text as UTF-8 sources of the article
// converter, and into OUT/html as a static edition, each with its index;
// and the articles' search index (search/search_index.h) in OUT, which
// holds the hidden section only when it is exported.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace exporter {

struct ExportOptions {
  std::string diskFolder;
  std::string outFolder;
  bool hiddenSection = false;  // the access code was given and matched
  std::string readerPage;      // the reader's web page, which each article links to; empty: none
  std::string searchScript;    // the site's search module, which gives each page a search field; empty: none
};

struct ExportReport {
  std::vector<std::string> warnings;  // the export went on
  std::vector<std::string> errors;    // something could not be exported
  std::size_t textsExported = 0;
  std::size_t textsConvertingBack = 0;  // of those, given back byte for byte by the converter
};

// True when everything there was to export is written (warnings aside).
bool ExportIssue(const ExportOptions& options, ExportReport& report);

}  // namespace exporter
