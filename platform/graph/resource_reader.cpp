#include "platform/graph/resource_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rf = resource_format;

namespace {

// The path of the regular file in `folder` whose name equals `name` ignoring case.
bool FindIgnoringCase(const std::string& folder, const std::string& name, std::string& path) {
  const std::string dir = folder.empty() ? "." : folder;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return false;
  bool found = false;
  while (dirent* entry = readdir(d)) {
    if (strcasecmp(entry->d_name, name.c_str()) != 0) continue;
    const std::string candidate = folder + entry->d_name;
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      path = candidate;
      found = true;
      break;
    }
  }
  closedir(d);
  return found;
}

}  // namespace

ResourceRead ReadResourceFile(const std::string& prefix, std::string_view name, ResourceBytes& bytes) {
  const std::string full = prefix + std::string(name);
  const std::size_t slash = full.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : full.substr(0, slash + 1);
  std::string path;
  if (!FindIgnoringCase(folder, full.substr(folder.size()), path)) return ResourceRead::Missing;
  // Non-blocking, and checked again once open: what was a file may have been
  // replaced by a pipe meanwhile.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ResourceRead::Missing;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  bytes.assign(rf::kMaxFileBytes + 1, 0);
  std::size_t filled = 0;
  while (ok && filled < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got == 0) break;
    ok = got > 0;
    filled += got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  close(fd);
  if (!ok) return ResourceRead::Missing;
  bytes.resize(filled);
  return filled > rf::kMaxFileBytes ? ResourceRead::Damaged : ResourceRead::Ok;
}

ResourceRead ReadResourceFileUnder(const std::string& prefix, std::string_view name, ResourceBytes& bytes) {
  if (!prefix.empty()) {
    const ResourceRead read = ReadResourceFile(prefix, name, bytes);
    if (read != ResourceRead::Missing) return read;
  }
  return ReadResourceFile("", name, bytes);
}

bool ReadSections(const ResourceBytes& bytes, std::string_view magic, Sections& sections) {
  const std::size_t table_end = rf::kHeaderBytes + rf::kSectionEntryBytes * rf::kSectionCount;
  if (bytes.size() < table_end) return false;
  if (std::string_view(reinterpret_cast<const char*>(bytes.data()), rf::kMagicBytes) != magic) return false;
  if (U16At(bytes, 8) != rf::kVersion || U16At(bytes, 10) != rf::kSectionCount) return false;
  if (U32At(bytes, 12) != bytes.size()) return false;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const std::size_t entry = rf::kHeaderBytes + rf::kSectionEntryBytes * i;
    const std::size_t offset = U32At(bytes, entry);
    const std::size_t length = U32At(bytes, entry + 4);
    if (offset < table_end || offset > bytes.size() || length > bytes.size() - offset) return false;
    sections[i] = {offset, length};
  }
  return true;
}
