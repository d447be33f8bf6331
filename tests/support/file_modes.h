// Root reads and writes past any file's modes; tests of a file that cannot be
// read or written give that power up first, in a child process. Tests of
// what one user can do to another's run become that other user.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// Makes this process obey file modes as an ordinary user does, for good: it
// keeps its user (so every folder it could reach stays reachable, wherever
// the checkout and the temporary folder lie) but loses the capabilities that
// override the modes. False when the kernel refuses.
bool ObeyFileModes();

// A user of no account on the machine, for tests run as root.
inline constexpr uid_t kAnotherUser = 4242;

// Whether this process may become another user (it runs as root).
bool CanBecomeAnotherUser();
// Makes this process kAnotherUser, for good; false when the kernel refuses.
bool BecomeAnotherUser();
// Runs `act` as kAnotherUser in a child process; true when it ran and
// returned.
bool AsAnotherUser(const std::function<void()>& act);
// Whether kAnotherUser can reach into `folder` (a machine's root folder may
// let nobody else through, as a chroot made by mktemp does).
bool AnotherUserReaches(const std::string& folder);
// Gives a file or link (not what it leads to) to kAnotherUser, as if that
// user had made it there.
bool GiveToAnotherUser(const std::string& path);
