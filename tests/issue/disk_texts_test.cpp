// The disk as the build leaves it: a text for every article the catalogue
// lists, each short enough for the reader, the hidden section's scrambled.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "issue/catalogue.h"
#include "issue/disk_files.h"
#include "issue/issue_settings.h"
#include "tools/article/article_convert.h"

namespace {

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
  for (std::int16_t section = 1; section <= 4; ++section) {
    const std::size_t count = issue::CatalogueSectionNumber(section).articles.size();
    for (std::size_t article = 0; article < count; ++article)
      ExpectReadableText(issue::ArticleFileName(section, static_cast<std::int16_t>(article)).View(),
                         issue::kArticleFileLines, {});
  }
}

TEST(DiskTexts, HiddenSectionIsStoredScrambled) {
  for (std::size_t article = 0; article < issue::HiddenSection().articles.size(); ++article)
    ExpectReadableText(
        issue::ArticleFileName(issue::kHiddenSectionNumber, static_cast<std::int16_t>(article)).View(),
        issue::kArticleFileLines, issue::kScrambleConstant);
}

TEST(DiskTexts, PagerSampleFitsThePager) {
  ExpectReadableText(issue::kDefaultPagerFile, issue::kPagerFileLines, {});
}

}  // namespace
