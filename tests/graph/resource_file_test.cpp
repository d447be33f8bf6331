#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/machine/screen_mode.h"
#include "platform/program.h"
#include "tests/graph/graph_test_support.h"

namespace {

using Bytes = std::vector<char>;
namespace fs = std::filesystem;

Bytes DiskFile(const char* name) {
  std::ifstream in(fs::path(KW_DISK_DIR) / name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
}
std::uint32_t U32(const Bytes& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
// Section i's entry in the table after the 16-byte header.
std::size_t OffsetField(int i) {
  return 16 + 8 * static_cast<std::size_t>(i);
}
std::size_t LengthField(int i) {
  return OffsetField(i) + 4;
}

struct Damage {
  const char* what;
  void (*apply)(Bytes&);
};

// Ways a file of either kind can be damaged.
const Damage kCommonDamage[] = {
    {"empty", [](Bytes& b) { b.clear(); }},
    {"cut inside the header", [](Bytes& b) { b.resize(20); }},
    {"truncated", [](Bytes& b) { b.resize(b.size() / 2); }},
    {"one byte short", [](Bytes& b) { b.pop_back(); }},
    {"one byte too many", [](Bytes& b) { b.push_back(0); }},
    {"wrong magic", [](Bytes& b) { b[0] ^= 0x20; }},
    {"other version", [](Bytes& b) { b[8] = 2; }},
    {"size field wrong", [](Bytes& b) { PutU32(b, 12, U32(b, 12) + 1); }},
    {"last section's length past the end",
     [](Bytes& b) { PutU32(b, LengthField(2), U32(b, LengthField(2)) + 1); }},
    {"huge length", [](Bytes& b) { PutU32(b, LengthField(1), 0xFFFFFFF0u); }},
    {"offset past the end", [](Bytes& b) { PutU32(b, OffsetField(0), 0x7FFFFFFFu); }},
    {"offset into the header", [](Bytes& b) { PutU32(b, OffsetField(0), 0); }},
    {"section shorter than its contents",
     [](Bytes& b) { PutU32(b, LengthField(0), U32(b, LengthField(0)) - 1); }},
};

// Damage only a stroked font can have: its glyph table at section 1, points at section 2.
const Damage kFontDamage[] = {
    {"glyph points past the table",
     [](Bytes& b) {
       const std::size_t letter_a = U32(b, OffsetField(1)) + 6 * ('A' - 32);
       b[letter_a] = b[letter_a + 1] = '\xFF';
     }},
    {"bad pen", [](Bytes& b) { b[U32(b, OffsetField(2))] = 7; }},
    {"glyph starting with a draw", [](Bytes& b) { b[U32(b, OffsetField(2))] = 1; }},
    {"glyph count past 255", [](Bytes& b) { b[U32(b, OffsetField(0)) + 1] = '\xFF'; }},
};

class ResourceFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGraphicsLibrary(); }
  void TearDown() override {
    CloseGraph();
    ResetGraphicsLibrary();
  }
  ScratchFolder folder_;
};

void ExpectGraphicsOff(std::int16_t result) {
  EXPECT_LT(result, 0);
  EXPECT_FALSE(InGraphicsMode());
  EXPECT_THROW(Line(0, 0, 1, 1), ProgramEnd);
}

TEST_F(ResourceFileTest, MissingDriverLeavesGraphicsOff) {
  ExpectGraphicsOff(StartGraphics(""));
}

// Names that are there but are not files count as missing, and never block.
TEST_F(ResourceFileTest, DriverThatIsNoFileCountsAsMissing) {
  ASSERT_EQ(mkfifo("egavga.bgi", 0600), 0);
  ExpectGraphicsOff(StartGraphics(""));
  fs::remove("egavga.bgi");
  fs::create_directory("egavga.bgi");
  ExpectGraphicsOff(StartGraphics(""));
}

TEST_F(ResourceFileTest, DamagedDriverLeavesGraphicsOff) {
  for (const Damage& d : kCommonDamage) {
    SCOPED_TRACE(d.what);
    Bytes bytes = DiskFile("egavga.bgi");
    d.apply(bytes);
    WriteFile("egavga.bgi", bytes);
    ExpectGraphicsOff(StartGraphics(""));
  }
}

TEST_F(ResourceFileTest, DriverWithoutTheScreenModeLeavesGraphicsOff) {
  Bytes bytes = DiskFile("egavga.bgi");
  bytes[U32(bytes, OffsetField(0)) + 2] = 1;  // the table's one mode is no longer mode 2
  WriteFile("egavga.bgi", bytes);
  ExpectGraphicsOff(StartGraphics(""));
}

TEST_F(ResourceFileTest, OnlyTheVgaDriverAndItsScreenModeStartGraphics) {
  WriteFile("egavga.bgi", DiskFile("egavga.bgi"));
  const std::int16_t refused[][2] = {{3, kVgaHiMode}, {0, kVgaHiMode}, {kVgaDriver, 0}, {kVgaDriver, 1}};
  for (const auto& r : refused) {
    SCOPED_TRACE(testing::Message() << "driver " << r[0] << ", mode " << r[1]);
    std::int16_t driver = r[0], mode = r[1];
    InitGraph(driver, mode, "");
    ExpectGraphicsOff(GraphResult());
  }
}

// A stroked font that cannot be read leaves the 8×8 font in force.
TEST_F(ResourceFileTest, MissingOrDamagedFontFallsBackToTheBitmapFont) {
  std::vector<Damage> damage(std::begin(kCommonDamage), std::end(kCommonDamage));
  damage.insert(damage.end(), std::begin(kFontDamage), std::end(kFontDamage));
  damage.push_back({"missing", nullptr});
  WriteFile("egavga.bgi", DiskFile("egavga.bgi"));
  for (const Damage& d : damage) {
    for (const char* name : {"trip.chr", "litt.chr"}) {
      SCOPED_TRACE(testing::Message() << name << ": " << d.what);
      ResetGraphicsLibrary();
      fs::remove(name);
      if (d.apply != nullptr) {
        Bytes bytes = DiskFile(name);
        d.apply(bytes);
        WriteFile(name, bytes);
      }
      ASSERT_EQ(StartGraphics(""), 0);
      SetTextStyle(name[0] == 't' ? kTriplexFont : kSmallFont, 0, 1);
      EXPECT_LT(GraphResult(), 0);
      SetTextJustify(kLeftText, kTopText);
      OutTextXY(10, 10, "AB");
      const Box box = InkBox();
      EXPECT_EQ(box.top, 10);
      EXPECT_LE(box.bottom, 17);
      EXPECT_LE(box.right, 25);
    }
  }
}

// The driver path is a DOS path: "\" separates folders, a "\" is added at the
// end, and names match ignoring case. The fonts are sought there first too.
TEST_F(ResourceFileTest, DriverAndFontsFoundUnderTheDosPath) {
  WriteFile("bp/bgi/EGAVGA.BGI", DiskFile("egavga.bgi"));
  WriteFile("bp/bgi/Trip.Chr", DiskFile("trip.chr"));
  EXPECT_EQ(StartGraphics("bp\\bgi"), 0);
  SetTextStyle(kTriplexFont, 0, 1);
  EXPECT_EQ(GraphResult(), 0);
  OutTextXY(10, 10, "H");
  EXPECT_GT(InkBox().Height(), 8);
}

TEST_F(ResourceFileTest, CurrentFolderWhenThePathHasNoDriver) {
  WriteFile("egavga.bgi", DiskFile("egavga.bgi"));
  EXPECT_EQ(StartGraphics("c:\\bp\\bgi"), 0);
  EXPECT_TRUE(InGraphicsMode());
  CloseGraph();
  EXPECT_FALSE(InGraphicsMode());
}

}  // namespace
