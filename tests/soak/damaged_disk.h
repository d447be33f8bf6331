// A copy of the disk whose text files are damaged in every way a floppy or a
// careless copy can damage them, short of a file that cannot be read (that
// ends the run by design).
#pragma once

#include <random>
#include <string>
#include <vector>

// Makes the copy; the names of the damaged text files, for Kartolist, in `damaged`.
std::string MakeDamagedDisk(std::mt19937& rng, std::vector<std::string>& damaged);
