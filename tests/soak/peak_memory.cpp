#include "tests/soak/peak_memory.h"

#include <fstream>
#include <string>

namespace {

long StatusFieldKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  long kb = -1;
  while (status >> name) {
    if (name == field + ":") {
      status >> kb;
      return kb;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

}  // namespace

long PeakResidentKb() {
  return StatusFieldKb("VmHWM");
}

long ResidentKb() {
  return StatusFieldKb("VmRSS");
}
