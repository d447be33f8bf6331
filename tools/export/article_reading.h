// A disk text read for the export and for the search: found and opened as
// the reader finds it (disk_folder.h), then read to its end line by line
// in UTF-8 (disk_text.h), never past the size it had when it was opened.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/export/disk_folder.h"
#include "tools/export/disk_text.h"
#include "tools/export/issue_contents.h"
#include "tools/export/issue_export.h"

namespace exporter {

// One text: where it comes from and where its two forms go.
struct TextJob {
  std::string diskName;
  std::string textPath;  // inside the output folder
  std::string pagePath;
  bool scrambled = false;
  int fd = -1;
  long long size = 0;  // read no further: a file that grows is not followed
};

// Finds and opens the disk file of a text; how that went, said in `report`.
ArticleState OpenText(const DiskFolder& disk, TextJob& job, ExportReport& report);

// Reads the open text's lines, each without its end, into `line`, and
// closes it. False when it could not be read to its end (errno says why).
bool ReadTextLines(TextJob& job, DiskTextReading& reading, const std::function<void(std::string_view)>& line);

}  // namespace exporter
