// The way to a file a run writes, walked one name at a time and never
// through a link that someone else could have planted: a link is followed
// only when it belongs to the runner or to root (as /dev/stdout does), in
// every folder, shared or not. Anyone who may write into a folder where
// outputs go could otherwise choose what a run overwrites.
#pragma once

#include <string>

// The folder `path` names, opened as a descriptor (close it); missing folders
// on the way made when `make` is set. -1 with `reason` when it cannot be
// reached, a link on the way is another user's (named in `reason`), or it is
// no folder.
int OpenTrustedFolder(const std::string& path, bool make, std::string& reason);

// Where a file named `path` goes: its folder, opened (close it), and its name
// there. A name that is a trusted link to a regular file leads to that file's
// folder and name. False with `reason` when the name is taken by something
// other than a regular file, leads nowhere, or a link on the way is refused.
bool OpenTrustedTarget(const std::string& path, int& folder, std::string& name, std::string& reason);
