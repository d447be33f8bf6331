#include "platform/translation.h"

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <string>

namespace {

constexpr const char* kDomain = "kwadryna";

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == sizeof path) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

void StartTranslations(const char* from_installed_program, const char* from_built_program) {
  // Messages only: numbers, letters and the rest stay as the programs read them.
  std::setlocale(LC_MESSAGES, "");
  const std::string folder = ProgramFolder();
  for (const char* relative : {from_installed_program, from_built_program}) {
    const std::string catalogues = folder + "/" + relative;
    if (folder.empty() || *relative == '\0' || !IsFolder(catalogues)) continue;
    bindtextdomain(kDomain, catalogues.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);
    return;
  }
}

const char* Translated(const char* english) {
  // gettext's answer to "" is the catalogue's header.
  return *english == '\0' ? english : gettext(english);
}
