// The files a run writes: trace, snapshots, screenshots. Such a file is only
// ever a regular file or a new one (never a device, pipe or folder, so
// nothing blocks or streams forever). It is written under a temporary name in
// its folder and renamed when complete, so nobody reading it sees half a
// file, and a failed write leaves nothing behind. A name that is a link to a
// regular file is written through: the file it leads to is replaced, the
// link stays.
#pragma once

#include <cstdio>
#include <string>

struct OutputFile {
  std::string path;
  std::string target;  // the regular file `path` leads to, or `path` itself
  std::string tempPath;
  std::FILE* stream = nullptr;
  int failure = 0;  // errno of the first write that failed
};

// Starts writing `path`; false with `reason` (strerror or the like) when the
// name is taken by something other than a regular file, or nothing can be
// made in its folder.
bool BeginOutputFile(const std::string& path, OutputFile& file, std::string& reason);
// Records a failed write (errno as it is now) unless one is recorded already.
void NoteWriteFailure(OutputFile& file);
// Completes the file under its name, replacing a regular file of that name
// unless `replace` is false (then an existing file fails with EEXIST and
// the file written stays under its temporary name for another try). On any
// other failure the temporary file is removed.
bool FinishOutputFile(OutputFile& file, bool replace, std::string& reason);
// Removes what was written.
void AbandonOutputFile(OutputFile& file);

// Makes `folder` and the folders above it where missing.
bool MakeFolders(const std::string& folder, std::string& reason);
