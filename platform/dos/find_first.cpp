#include <string>

#include "platform/dos.h"
#include "platform/dos/dos_names.h"
#include "platform/machine/activity.h"

std::int16_t FindFirst(std::string_view name, std::uint8_t) {
  CountActivity();
  std::string path;
  return FindDosFile(name, true, path);
}
