// The lines a DOS text file holds, worked out the simple way to check the
// streaming reader against: CR, CR LF and a lone LF end a line, Ctrl-Z or
// the end of the bytes ends the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

std::vector<std::string> ModelLines(const std::uint8_t* data, std::size_t size);

// Reads `name` with Reset/Eof/ReadLn and requires the model's lines, each
// cut to 255 characters.
void CheckTextFileReading(const char* name, const std::vector<std::string>& lines);
