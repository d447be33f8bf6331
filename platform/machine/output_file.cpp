#include "platform/machine/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/machine/trusted_path.h"

namespace {

// The temporaries being written, where a signal handler can find them: a
// run writes one trace and one snapshot or screenshot at a time.
constexpr int kMaxTemporaries = 4;

struct Temporary {
  volatile sig_atomic_t used = 0;
  bool keep = false;  // renamed into place as far as it goes, not removed
  int folder = -1;
  char tempName[NAME_MAX + 1] = {};
  char name[NAME_MAX + 1] = {};
};

Temporary g_temporaries[kMaxTemporaries];

void CopyName(char (&into)[NAME_MAX + 1], const std::string& name) {
  const std::size_t size = std::min(name.size(), sizeof into - 1);
  std::memcpy(into, name.data(), size);
  into[size] = '\0';
}

// Noted once its fields are all there, so a signal never sees half of one.
int NoteTemporary(const OutputFile& file) {
  for (int slot = 0; slot < kMaxTemporaries; ++slot) {
    Temporary& temporary = g_temporaries[slot];
    if (temporary.used != 0) continue;
    temporary.keep = false;
    temporary.folder = file.folder;
    CopyName(temporary.tempName, file.tempName);
    CopyName(temporary.name, file.name);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    temporary.used = 1;
    return slot;
  }
  return -1;
}

void ForgetTemporary(OutputFile& file) {
  if (file.slot >= 0) g_temporaries[file.slot].used = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  file.slot = -1;
}

// The folder given up once nothing of the file is left to do there.
void CloseFolder(OutputFile& file) {
  ForgetTemporary(file);
  if (file.folder >= 0) close(file.folder);
  file.folder = -1;
}

bool MoveIntoPlace(const OutputFile& file, bool replace) {
  if (replace) {
    // A link put in the file's place meanwhile is not replaced.
    struct stat info {};
    if (fstatat(file.folder, file.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(info.st_mode)) {
      errno = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
      return false;
    }
    return renameat(file.folder, file.tempName.c_str(), file.folder, file.name.c_str()) == 0;
  }
  const std::string name = file.path.substr(file.path.find_last_of('/') + 1);
#ifdef RENAME_NOREPLACE
  if (renameat2(file.folder, file.tempName.c_str(), file.folder, name.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system (or a C library, as the web build's) that cannot rename
  // without replacing can still link.
  if (linkat(file.folder, file.tempName.c_str(), file.folder, name.c_str(), 0) != 0) return false;
  unlinkat(file.folder, file.tempName.c_str(), 0);
  return true;
}

// Makes the temporary exclusively, beside where the file goes.
bool BeginIn(OutputFile& file, std::string& reason) {
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    file.tempName = TemporaryName(file.name);
    if (file.tempName.empty()) break;
    fd = openat(file.folder, file.tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  file.stream = fd < 0 ? nullptr : fdopen(fd, "wb");
  if (file.stream == nullptr) {
    reason = std::strerror(errno != 0 ? errno : EIO);
    if (fd >= 0) {
      close(fd);
      unlinkat(file.folder, file.tempName.c_str(), 0);
    }
    CloseFolder(file);
    return false;
  }
  file.slot = NoteTemporary(file);
  return true;
}

}  // namespace

std::string TemporaryName(const std::string& name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::size_t kRandomLetters = 6;
  unsigned char random[kRandomLetters] = {};
  if (getentropy(random, sizeof random) != 0) return {};
  // Appended in steps: one expression makes GCC's Release build warn of an
  // overlap that cannot happen.
  std::string temporary = ".";
  temporary.append(name, 0, NAME_MAX - kRandomLetters - 2);
  temporary += '.';
  for (const unsigned char byte : random) temporary += kLetters[byte % (sizeof kLetters - 1)];
  return temporary;
}

bool BeginOutputFile(const std::string& path, OutputFile& file, std::string& reason) {
  file = OutputFile{};
  errno = 0;
  if (path.empty() || path.back() == '/') {
    reason = std::strerror(EISDIR);
    return false;
  }
  if (!OpenTrustedTarget(path, file.folder, file.name, reason)) return false;
  file.path = path;
  return BeginIn(file, reason);
}

bool BeginNewOutputFile(const std::string& folder, const std::string& name, OutputFile& file,
                        std::string& reason) {
  file = OutputFile{};
  errno = 0;
  file.folder = OpenTrustedFolder(folder, true, reason);
  if (file.folder < 0) return false;
  file.path = folder + "/" + name;
  file.name = name;
  return BeginIn(file, reason);
}

void NoteWriteFailure(OutputFile& file) {
  if (file.failure == 0) file.failure = errno != 0 ? errno : EIO;
}

bool FinishOutputFile(OutputFile& file, bool replace, std::string& reason) {
  if (file.stream != nullptr) {
    if (std::fflush(file.stream) != 0 || std::ferror(file.stream) != 0) NoteWriteFailure(file);
    if (std::fclose(file.stream) != 0) NoteWriteFailure(file);
    file.stream = nullptr;
  }
  if (file.failure == 0 && MoveIntoPlace(file, replace)) {
    CloseFolder(file);
    return true;
  }
  const int failure = file.failure != 0 ? file.failure : errno;
  reason = std::strerror(failure);
  const bool may_try_another_name = !replace && file.failure == 0 && failure == EEXIST;
  if (!may_try_another_name) AbandonOutputFile(file);
  errno = failure;
  return false;
}

void AbandonOutputFile(OutputFile& file) {
  if (file.stream != nullptr) std::fclose(file.stream);
  file.stream = nullptr;
  if (file.folder >= 0 && !file.tempName.empty()) unlinkat(file.folder, file.tempName.c_str(), 0);
  file.tempName.clear();
  CloseFolder(file);
}

void KeepIfEndedAtOnce(const OutputFile& file) {
  if (file.slot >= 0) g_temporaries[file.slot].keep = true;
}

void EndOutputsAtOnce() {
  for (Temporary& temporary : g_temporaries) {
    if (temporary.used == 0) continue;
    temporary.used = 0;
    if (temporary.keep)
      renameat(temporary.folder, temporary.tempName, temporary.folder, temporary.name);
    else
      unlinkat(temporary.folder, temporary.tempName, 0);
  }
}

bool MakeFolders(const std::string& folder, std::string& reason) {
  const int opened = OpenTrustedFolder(folder, true, reason);
  if (opened < 0) return false;
  close(opened);
  return true;
}
