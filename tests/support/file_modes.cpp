#include "tests/support/file_modes.h"

#include <grp.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>

bool ObeyFileModes() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, sets) != 0) return false;
  for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    const unsigned bit = 1u << (capability % 32);
    sets[capability / 32].effective &= ~bit;
    sets[capability / 32].permitted &= ~bit;
    sets[capability / 32].inheritable &= ~bit;
  }
  return syscall(SYS_capset, &header, sets) == 0;
}

bool CanBecomeAnotherUser() {
  return geteuid() == 0;
}

bool BecomeAnotherUser() {
  return setgroups(0, nullptr) == 0 && setgid(kAnotherUser) == 0 && setuid(kAnotherUser) == 0;
}

bool AsAnotherUser(const std::function<void()>& act) {
  const pid_t child = fork();
  if (child == 0) {
    if (!BecomeAnotherUser()) _exit(99);
    act();
    _exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool AnotherUserReaches(const std::string& folder) {
  return AsAnotherUser([&] {
    if (access(folder.c_str(), X_OK) != 0) _exit(1);
  });
}

bool GiveToAnotherUser(const std::string& path) {
  return lchown(path.c_str(), kAnotherUser, kAnotherUser) == 0;
}
