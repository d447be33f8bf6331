// Any bytes as one of the resource files beside good copies of the others:
// InitGraph and stroked text either work or end in the library's failure.
#include <array>
#include <string>
#include <string_view>

#include "fuzz/byte_reader.h"
#include "fuzz/scratch_folder.h"
#include "platform/graph.h"
#include "platform/program.h"

namespace {

constexpr std::array<const char*, 3> kResourceFiles = {"egavga.bgi", "trip.chr", "litt.chr"};

std::array<std::string, 3> g_good_files;

bool Prepare() {
  for (std::size_t i = 0; i < kResourceFiles.size(); ++i)
    g_good_files[i] = ReadWholeFile(std::string(KW_DISK_DIR) + "/" + kResourceFiles[i]);
  EnterScratchFolder("kw-fuzz-resource");
  return true;
}

void WriteResource(std::size_t index, std::string_view bytes) {
  WriteScratchFile(kResourceFiles[index], reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  ByteReader in{data, size};
  const std::size_t damaged = in.Byte() % kResourceFiles.size();
  const std::int16_t char_size = in.Byte() % 11;
  for (std::size_t i = 0; i < kResourceFiles.size(); ++i)
    WriteResource(i, i == damaged ? in.Rest() : g_good_files[i]);

  ResetGraphicsLibrary();
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, "");
  const bool graphics_on = GraphResult() == 0;
  Require(graphics_on || damaged == 0, "good driver file gives graphics");
  Require(graphics_on == (driver == kVgaDriver), "a failed start says so in the driver");
  if (!graphics_on) {
    bool halted = false;
    try {
      OutTextXY(0, 0, "x");
    } catch (const ProgramEnd& end) {
      halted = end.code == 1;
    }
    Require(halted, "drawing without graphics ends the program with 1");
    return 0;
  }
  for (std::int16_t font : {kDefaultFont, kTriplexFont, kSmallFont}) {
    const std::int16_t result_before = GraphResult();
    SetTextStyle(font, 0, char_size);
    Require(GraphResult() == result_before || damaged == static_cast<std::size_t>(font),
            "only the damaged font is refused");
    SetTextJustify(kCenterText, kCenterText);
    OutTextXY(320, 240, "KWADRYNA 1994 \xA5\x86");
  }
  CloseGraph();
  return 0;
}
