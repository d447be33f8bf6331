// Assembles a resource file: the common header, the section table and the
// sections' bytes (formats in platform/graph/resource_format.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

void PutU8(Bytes& out, int value);
void PutU16(Bytes& out, int value);
void PutU32(Bytes& out, std::uint32_t value);

// The file of `magic` with `sections` in order.
Bytes AssembleResourceFile(std::string_view magic, const std::vector<Bytes>& sections);
bool WriteBytes(const Bytes& bytes, const std::string& path, std::string& error);
