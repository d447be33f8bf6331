// The disks the soaks run on; among them a copy whose text files are damaged
// in every way a floppy or a careless copy can damage them, short of a file
// that cannot be read (that ends the run by design).
#pragma once

#include <random>
#include <string>
#include <vector>

// The disks a soak runs on, each a copy in a fresh temporary folder.
struct SoakDisks {
  std::string built;                      // the built disk as it is
  std::string damaged;                    // its text files damaged
  std::vector<std::string> damagedFiles;  // their names, for Kartolist
  std::string withoutFont;                // litt.chr missing: the file-trouble screen
};

SoakDisks MakeSoakDisks(std::mt19937& rng);
void RemoveSoakDisks(const SoakDisks& disks);
