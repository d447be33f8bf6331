#include "tools/fontgen/resource_writer.h"

#include <fstream>

#include "platform/graph/resource_format.h"

namespace rf = resource_format;

void PutU8(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value));
}

void PutU16(Bytes& out, int value) {
  PutU8(out, value & 0xFF);
  PutU8(out, (value >> 8) & 0xFF);
}

void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, static_cast<int>(value & 0xFFFF));
  PutU16(out, static_cast<int>(value >> 16));
}

Bytes AssembleResourceFile(std::string_view magic, const std::vector<Bytes>& sections) {
  Bytes out(magic.begin(), magic.end());
  PutU16(out, rf::kVersion);
  PutU16(out, static_cast<int>(sections.size()));
  std::uint32_t offset =
      static_cast<std::uint32_t>(rf::kHeaderBytes + rf::kSectionEntryBytes * sections.size());
  std::uint32_t size = offset;
  for (const Bytes& s : sections) size += static_cast<std::uint32_t>(s.size());
  PutU32(out, size);
  for (const Bytes& s : sections) {
    PutU32(out, offset);
    PutU32(out, static_cast<std::uint32_t>(s.size()));
    offset += static_cast<std::uint32_t>(s.size());
  }
  for (const Bytes& s : sections) out.insert(out.end(), s.begin(), s.end());
  return out;
}

bool WriteBytes(const Bytes& bytes, const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
