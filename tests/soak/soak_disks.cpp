#include "tests/soak/soak_disks.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/test_disks.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& bytes) {
  fs::remove_all(file);
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(std::mt19937& rng, std::size_t size) {
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

std::string ManyLines(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += "wiersz " + std::to_string(i) + "\r\n";
  return bytes;
}

}  // namespace

namespace {

std::string MakeDamagedDisk(std::mt19937& rng, std::vector<std::string>& damaged) {
  const fs::path disk = CopyOfBuiltDisk("kw-soak-disk");
  const std::string article = Bytes(disk / "10.txt");
  const std::string huge_line(300000, 'x');
  Write(disk / "10.txt", article.substr(0, article.size() / 2 + 1));  // cut inside a line
  Write(disk / "11.txt", RandomBytes(rng, 20000));
  Write(disk / "12.txt", std::string(5000, '\0'));
  Write(disk / "13.txt", huge_line);                     // one line, no end
  Write(disk / "15.txt", "");                            // empty
  Write(disk / "20.txt", "\x1a" + article);              // ends before it begins
  Write(disk / "21.txt", ManyLines(5000));               // more than a buffer holds
  Write(disk / "22.txt", std::string(3000, '\r'));       // nothing but line ends
  Write(disk / "23.txt", huge_line + "\r\n" + article);  // a huge first line
  Write(disk / "60.txt", RandomBytes(rng, 20000));       // hidden section, unscrambled
  Write(disk / "61.txt", "\n" + huge_line + "\r");
  Write(disk / "list.txt", RandomBytes(rng, 5000) + huge_line + ManyLines(2000));
  fs::remove(disk / "24.txt");  // missing
  fs::remove_all(disk / "14.txt");
  fs::create_directory(disk / "14.txt");  // a folder named like an article
  fs::remove(disk / "25.txt");
  fs::create_symlink("nowhere.txt", disk / "25.txt");  // a link to nothing
  fs::remove(disk / "26.txt");
  mkfifo((disk / "26.txt").c_str(), 0600);  // a pipe nobody writes
  fs::remove(disk / "27.txt");
  fs::create_symlink("/dev/zero", disk / "27.txt");  // a device that never ends
  fs::remove(disk / "28.txt");
  fs::create_symlink("14.txt", disk / "28.txt");  // a link to the folder
  damaged = {"list.txt", "11.txt", "12.txt", "13.txt", "14.txt",     "21.txt",
             "25.txt",   "26.txt", "27.txt", "28.txt", "nothing.txt"};
  return disk;
}

}  // namespace

SoakDisks MakeSoakDisks(std::mt19937& rng) {
  SoakDisks disks;
  disks.built = CopyOfBuiltDisk("kw-soak-disk");
  disks.damaged = MakeDamagedDisk(rng, disks.damagedFiles);
  disks.withoutFont = CopyOfBuiltDisk("kw-soak-disk");
  fs::remove(fs::path(disks.withoutFont) / "litt.chr");
  return disks;
}

void RemoveSoakDisks(const SoakDisks& disks) {
  for (const std::string& folder : {disks.built, disks.damaged, disks.withoutFont}) fs::remove_all(folder);
}
