// The folder an export is written into. The tool writes only into a folder
// that is new, empty, or one it wrote before: a list of what it wrote (the
// manifest, ".kwadryna-export") tells its own files from the user's. The new
// export is written beside the earlier one, every file under a temporary
// name of its own; only when all of it is written does it take the earlier
// one's place, whose other files are then removed, so nothing of it lingers
// (the hidden section's texts above all). A failed export leaves the earlier
// one as it was, and a folder it made goes again. Nothing else is touched.
// The way to the folder follows only links of the runner or of root.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace exporter {

inline constexpr const char* kManifestName = ".kwadryna-export";

struct OutputFolder {
  std::string path;
  int parent = -1;       // the folder it is in
  std::string name;      // its name there
  bool madeNow = false;  // it was made by this export
  int root = -1;         // the folder itself; everything inside is reached from it, never through a link
  std::FILE* manifest = nullptr;
  std::vector<std::string> earlierFiles;  // of the earlier export
  std::vector<std::string> earlierFolders;
  std::vector<std::string> files;  // of this one, each written as ".NAME.XXXXXX" beside NAME
  std::vector<std::string> temporaries;
  std::vector<std::string> folders;
};

// Makes the folder when it is missing (its parent must exist), or finds the
// earlier export in it. False with the reason in `error` when the folder
// cannot be used; a folder that holds anything else is left as it is.
bool OpenOutputFolder(const std::string& path, OutputFolder& out, std::string& error);

// Makes a folder inside the export (`relative` to it, "/" between parts).
bool MakeOutputSubfolder(OutputFolder& out, const std::string& relative, std::string& error);

// Creates a file of the export, empty, under a temporary name made
// exclusively (recorded in the manifest before it exists). Never writes
// through a link, and refuses a name that is not a regular file. Null with
// the reason in `error`.
std::FILE* CreateOutputFile(OutputFolder& out, const std::string& relative, std::string& error);

// Removes a file of this export again (one that could not be completed).
void RemoveOutputFile(OutputFolder& out, const std::string& relative);

// Closes a file of the export; false when its writing failed.
bool CloseOutputFile(std::FILE* file);

// Ends the export: when `complete`, its files take their names and the
// earlier export's other files go; else its files are removed and the
// earlier export stays. False (with the reason in `error`) when that failed.
bool CloseOutputFolder(OutputFolder& out, bool complete, std::string& error);

}  // namespace exporter
