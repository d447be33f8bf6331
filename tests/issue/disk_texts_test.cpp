// The disk as the build leaves it: a text for every article the catalogue
// lists, each short enough for the reader, the hidden section's scrambled.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "issue/issue_settings.h"
#include "reader/article_loading.h"
#include "reader/catalogue.h"
#include "reader/reader_state.h"
#include "tools/article/article_convert.h"

namespace {

constexpr std::size_t kPagerLines = 900;

// Checks one disk text the way its program will read it: lines ended by
// CR LF, as many as the program keeps, each at most 64 printable bytes once
// unscrambled.
void ExpectReadableText(std::string_view name, std::size_t max_lines, std::optional<std::uint8_t> key) {
  SCOPED_TRACE(std::string(name));
  std::ifstream in(std::string(KW_DISK_DIR) + "/" + std::string(name), std::ios::binary);
  ASSERT_TRUE(in) << "missing from the disk";
  std::ostringstream contents;
  contents << in.rdbuf();
  const std::string bytes = contents.str();
  ASSERT_TRUE(bytes.ends_with("\r\n")) << "empty, or the last line has no end";

  std::size_t lines = 0;
  for (std::size_t pos = 0; pos < bytes.size(); ++lines) {
    const std::size_t end = bytes.find("\r\n", pos);
    ASSERT_LE(end - pos, article::kMaxLineChars) << "line " << lines + 1;
    for (std::size_t i = pos; i < end; ++i) {
      auto byte = static_cast<std::uint8_t>(bytes[i]);
      if (key) byte = article::UnscrambleByte(byte, *key);
      ASSERT_GE(byte, 32) << "line " << lines + 1 << " holds a control byte"
                          << (key ? " once unscrambled" : "");
    }
    pos = end + 2;
  }
  EXPECT_LE(lines, max_lines);
}

TEST(DiskTexts, EveryArticleOfTheCatalogueIsOnTheDisk) {
  ResetReaderState();
  FillCatalogue();
  for (std::int16_t section = 1; section <= 4; ++section)
    for (std::int16_t article = 0; article < Section(section).articleCount; ++article)
      ExpectReadableText(ArticleFileName(section, article).View(), kBufferLines, {});
}

TEST(DiskTexts, HiddenSectionIsStoredScrambled) {
  ResetReaderState();
  FillCatalogue();
  ApplyHiddenSection();
  for (std::int16_t article = 0; article < Section(6).articleCount; ++article)
    ExpectReadableText(ArticleFileName(6, article).View(), kBufferLines, issue::kScrambleConstant);
}

TEST(DiskTexts, PagerSampleFitsThePager) {
  ExpectReadableText("list.txt", kPagerLines, {});
}

}  // namespace
