// The folder an export is written into. The tool writes only into a folder
// that is new, empty, or one it wrote before: a list of what it wrote (the
// manifest, ".kwadryna-export") tells its own files from the user's. Before a
// new export the files of the earlier one are removed, so nothing of it
// lingers (the hidden section's texts above all); nothing else is touched.
#pragma once

#include <cstdio>
#include <string>

namespace exporter {

inline constexpr const char* kManifestName = ".kwadryna-export";

struct OutputFolder {
  std::string path;
  int root = -1;  // the folder itself; everything inside is reached from it, never through a link
  std::FILE* manifest = nullptr;
};

// Makes the folder when it is missing (its parent must exist), or clears an
// earlier export out of it. False with the reason in `error` when the folder
// cannot be used; a folder that holds anything else is left as it is.
bool OpenOutputFolder(const std::string& path, OutputFolder& out, std::string& error);

// Makes a folder inside the export (`relative` to it, "/" between parts).
bool MakeOutputSubfolder(OutputFolder& out, const std::string& relative, std::string& error);

// Creates a file of the export, empty, recorded in the manifest before it
// exists. Never writes through a link. Null with the reason in `error`.
std::FILE* CreateOutputFile(OutputFolder& out, const std::string& relative, std::string& error);

// Removes a file of this export again (one that could not be completed).
void RemoveOutputFile(OutputFolder& out, const std::string& relative);

// Closes a file of the export; false when its writing failed.
bool CloseOutputFile(std::FILE* file);

// Closes the manifest; false when writing it failed.
bool CloseOutputFolder(OutputFolder& out);

}  // namespace exporter
