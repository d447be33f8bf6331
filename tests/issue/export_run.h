// kw_export run on a disk folder, and what a user checks of its output: the
// texts built back with the article converter, the pages against an HTML
// checker, the text each page holds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/issue/tool_run.h"

class ExportRun : public ToolRun {
 protected:
  // The access code the tests give (through the setting).
  static constexpr const char* kTestCode = "kod-testowy-77";

  // Runs kw_export with `arguments` (the setting of the test code in force).
  int Export(const std::string& arguments);
  // The shell assignment that keeps the user's own settings file out of a run.
  std::string NoSettingsFile() const;

  // Every article text of an export's text edition, folder by folder.
  static std::vector<std::filesystem::path> ArticleTexts(const std::filesystem::path& out);

  // Whether the article converter builds `text` back into `disk_file`
  // exactly (scrambled for a text of the hidden section's folder).
  bool BuildsBackTo(const std::filesystem::path& text, const std::filesystem::path& disk_file);

  // What `tidy -errors -q` says about a page: empty for a valid one.
  std::string TidyProblems(const std::filesystem::path& page);

  // The words of a page's text, its markup dropped and its character
  // references resolved, one blank between each two.
  static std::string PageText(const std::string& page);
  // The words of a text, one blank between each two.
  static std::string Words(const std::string& text);

  // Every file of a folder's tree, as the bytes they hold, joined.
  static std::string AllBytesBelow(const std::filesystem::path& folder);
};
