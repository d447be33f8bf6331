// A folder of the fuzzer's own, made the current one, for the files the
// programs read by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Makes a fresh folder under the temporary folder and enters it; once a process.
void EnterScratchFolder(const char* prefix);
void WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string ReadWholeFile(const std::string& path);

// Stops the run with a message when a property does not hold: the fuzzer
// reports the input as a crash.
void Require(bool holds, const char* what);
