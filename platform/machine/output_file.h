// The files a run writes: trace, snapshots, screenshots. Such a file is only
// ever a regular file or a new one (never a device, pipe or folder, so
// nothing blocks or streams forever). It is written under a temporary name in
// its folder and renamed when complete, so nobody reading it sees half a
// file, and a failed write leaves nothing behind. The way to it follows a
// link only when the link belongs to the runner or to root
// (machine/trusted_path.h); a name that is such a link to a regular file is
// written through: the file it leads to is replaced, the link stays.
#pragma once

#include <cstdio>
#include <string>

struct OutputFile {
  std::string path;  // as named; with `replace` false, its last part is the name finished under
  int folder = -1;   // where it goes, reached along trusted links only
  std::string name;  // its name there
  std::string tempName;
  std::FILE* stream = nullptr;
  int failure = 0;  // errno of the first write that failed
  int slot = -1;    // its place in the table of temporaries a signal's end clears
};

// Starts writing `path`; false with `reason` (strerror or the like) when the
// name is taken by something other than a regular file, a link on the way is
// another user's, or nothing can be made in its folder.
bool BeginOutputFile(const std::string& path, OutputFile& file, std::string& reason);
// Starts a file for a name not taken yet in `folder`, which is made where
// missing (FinishOutputFile with `replace` false, `path` then naming the file
// in that folder).
bool BeginNewOutputFile(const std::string& folder, const std::string& name, OutputFile& file,
                        std::string& reason);
// Records a failed write (errno as it is now) unless one is recorded already.
void NoteWriteFailure(OutputFile& file);
// Completes the file under its name, replacing a regular file of that name
// unless `replace` is false (then an existing file fails with EEXIST and
// the file written stays under its temporary name for another try). On any
// other failure the temporary file is removed.
bool FinishOutputFile(OutputFile& file, bool replace, std::string& reason);
// Removes what was written.
void AbandonOutputFile(OutputFile& file);

// A file whose every line counts (the trace): a run ended at once keeps it
// as far as it is written, under its name.
void KeepIfEndedAtOnce(const OutputFile& file);
// For a run ended at once by a signal: every file being written is removed,
// or kept as far as it goes. Async-signal-safe.
void EndOutputsAtOnce();

// Makes `folder` and the folders above it where missing.
bool MakeFolders(const std::string& folder, std::string& reason);

// A name beside `name` in its folder that nobody can guess, ".NAME.XXXXXX",
// NAME cut so that it fits the longest name a folder holds; empty when no
// randomness is to be had.
std::string TemporaryName(const std::string& name);
