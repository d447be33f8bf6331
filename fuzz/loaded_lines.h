// The checks both file fuzzers make: the fuzzer's bytes written as a text
// file, read back the DOS way, and loaded into a table of screen lines as a
// program loads its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/text_lines.h"

// Writes the bytes as `name` into the scratch folder and requires that the
// DOS text reader, opening it as `opened_as` (the search ignores case), gives
// the model's lines; returns them.
std::vector<std::string> WriteCheckedTextFile(const char* name, const char* opened_as,
                                              const std::uint8_t* data, std::size_t size);

// A model line as a screen line holds it: its first 64 characters.
std::string ScreenLine(std::string_view line);

// Fills a table of `table_lines` entries with `load` and requires the model's
// first lines, each as `expected` makes it of the line and its number, and
// the entries after them untouched. Returns the number of lines held.
int CheckLoadedTable(std::size_t table_lines, const std::function<int(std::span<TextLine> table)>& load,
                     const std::vector<std::string>& lines,
                     const std::function<std::string(std::size_t index, std::string_view line)>& expected);

// The same for `name` loaded with `transform`.
int CheckLoadedLines(const char* name, std::size_t table_lines, LineTransform transform,
                     const std::vector<std::string>& lines, std::string (*expected)(std::string_view line));
