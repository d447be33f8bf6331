// Finding and reading a resource file, and checking the header and section
// table its format shares (platform/graph/resource_format.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/resource_format.h"

using ResourceBytes = std::vector<std::uint8_t>;

enum class ResourceRead { Ok, Missing, Damaged };

// Reads prefix + name, the last part of the path matched ignoring case as on
// DOS. Only regular files (or links to them) count; anything over
// kMaxFileBytes is damaged.
ResourceRead ReadResourceFile(const std::string& prefix, std::string_view name, ResourceBytes& bytes);

// The file under `prefix` when it is there (damaged or not), else the one in
// the current folder.
ResourceRead ReadResourceFileUnder(const std::string& prefix, std::string_view name, ResourceBytes& bytes);

struct Section {
  std::size_t offset = 0;
  std::size_t length = 0;
};
using Sections = std::array<Section, resource_format::kSectionCount>;

// Checks magic, version, size and that every section lies inside the file.
bool ReadSections(const ResourceBytes& bytes, std::string_view magic, Sections& sections);

inline std::uint16_t U16At(const ResourceBytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
inline std::uint32_t U32At(const ResourceBytes& b, std::size_t at) {
  return U16At(b, at) | (static_cast<std::uint32_t>(U16At(b, at + 2)) << 16);
}
inline std::int8_t I8At(const ResourceBytes& b, std::size_t at) {
  return static_cast<std::int8_t>(b[at]);
}
