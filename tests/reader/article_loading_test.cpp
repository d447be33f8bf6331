// Article files of every shape, the missing file's page and the hidden
// section's scrambled files, as the pager shows them.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "issue/issue_settings.h"
#include "platform/code_page.h"
#include "tests/reader/reader_test.h"

namespace {

struct FileCase {
  const char* label;
  std::string bytes;  // of 10.txt
  int pageCount;
  std::vector<std::string> firstLines;  // what the first page's lines show, from line 0
};

std::string ManyLines(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += "wiersz " + std::to_string(i) + "\r\n";
  return bytes;
}

std::string EveryByte() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

std::string Bytes(int from, int to) {
  std::string bytes;
  for (int b = from; b <= to; ++b) bytes += static_cast<char>(b);
  return bytes;
}

std::vector<FileCase> FileCases() {
  const std::string long_line = std::string(1 << 20, 'x');
  return {
      {"empty", "", 1, {"", ""}},
      {"ctrl_z_first",
       "\x1a"
       "ukryte\r\n",
       1,
       {"", ""}},
      {"no_line_end", "jedna", 1, {"jedna", ""}},
      {"cr_only", "a\rb\rc", 1, {"a", "b", "c", ""}},
      {"lf_only", "a\nb\nc\n", 1, {"a", "b", "c", ""}},
      {"cr_lf_and_blank", "a\r\n\r\nc\r\n", 1, {"a", "", "c", ""}},
      {"twenty_lines", ManyLines(20), 1, {"wiersz 1"}},
      {"twenty_one_lines", ManyLines(21), 2, {"wiersz 1"}},
      {"ten_thousand_lines", ManyLines(10000), 13, {"wiersz 1"}},
      {"megabyte_line", long_line + "\r\ndalej\r\n", 1, {std::string(64, 'x'), "dalej", ""}},
      {"hundred_characters",
       std::string(36, 'y') + std::string(64, 'z') + "\r\n",
       1,
       {std::string(36, 'y') + std::string(28, 'z')}},
      // Bytes 10, 13 and 26 end the first two lines and the file.
      {"every_byte", EveryByte(), 1, {Bytes(0, 9), Bytes(11, 12), Bytes(14, 25), ""}},
      {"nul_bytes", std::string("a\0b\0", 4) + "\r\n", 1, {std::string("a\0b\0", 4), ""}},
  };
}

class ArticleFileTest : public ReaderTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ArticleFileTest, ShowsWhatTheFileHolds) {
  const FileCase& c = GetParam();
  WriteFile("10.txt", c.bytes);
  const HeadlessRun run = Run("1 Enter snap:page Esc Esc Esc");
  EXPECT_EQ(run.exitCode, 0);
  const Picture page = Snap("page");
  EXPECT_EQ(PageBoxesDiff(page, 1, c.pageCount), 0);
  for (std::size_t k = 0; k < c.firstLines.size(); ++k)
    EXPECT_EQ(ArticleLineDiff(page, static_cast<int>(k), 16, c.firstLines[k]), 0) << "line " << k;
}

INSTANTIATE_TEST_SUITE_P(Files, ArticleFileTest, ::testing::ValuesIn(FileCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ReaderTest, LongFileShowsItsFirst260LinesOnThirteenPages) {
  WriteArticle("10.txt", NumberedLines("wiersz", 300));
  Run("1 Enter Right*20 snap:last Esc Esc Esc");
  const Picture last = Snap("last");
  EXPECT_EQ(PageBoxesDiff(last, 13, 13), 0);
  EXPECT_EQ(ArticleLineDiff(last, 0, 16, "wiersz 241"), 0);
  EXPECT_EQ(ArticleLineDiff(last, 19, 16, "wiersz 260"), 0);
}

TEST_F(ReaderTest, MissingFileShowsTheEditorsPage) {
  std::filesystem::create_directory(disk_ / "11.txt");  // a folder is no article
  const HeadlessRun run = Run("1 Enter snap:missing Down snap:folder Esc Esc Esc");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* snap : {"missing", "folder"}) {
    const Picture page = Snap(snap);
    const std::string name = snap == std::string("missing") ? "10.txt" : "11.txt";
    EXPECT_EQ(PageBoxesDiff(page, 1, 1), 0);
    const std::vector<std::string> lines = {
        std::string(MAZOVIA("Ktoś beszczelnie skasował plik lub wyciągnał dysk ze stacji !!!").View()),
        std::string(MAZOVIA("Niestety, ale nie potrafię znaleźć pliku ").View()) + name,
        std::string(MAZOVIA("Lepiej skontaktuj się z Redakcją !!!").View()),
        "       tzn. koperta zwrotna + znaczek + dysk = KWADRYNA",
        "",
        "Nasz adres:",
        "         KWADRYNA",
        std::string(issue::kMissingPageStreet.View()),
        std::string(issue::kMissingPageTown.View()),
        std::string(issue::kMissingPageProvince.View()),
        "",
    };
    for (std::size_t k = 0; k < lines.size(); ++k)
      EXPECT_EQ(ArticleLineDiff(page, static_cast<int>(k), 16, lines[k]), 0) << snap << " line " << k;
  }
}

// Found but not readable: the run ends with the run-time I/O error.
TEST_F(ReaderTest, UnreadableArticleEndsWithTheIoError) {
  std::filesystem::create_symlink("/proc/self/mem", disk_ / "10.txt");  // a file whose reads fail
  const HeadlessRun unreadable = Run("1 Enter Esc Esc Esc");
  EXPECT_EQ(unreadable.exitCode, 100);
  EXPECT_TRUE(unreadable.Has("ioerror 100 10.txt"));
  EXPECT_TRUE(unreadable.Has("graphics off"));

  if (geteuid() == 0) return;  // root may open every file
  WriteArticle("11.txt", {"tajne"});
  chmod((disk_ / "11.txt").c_str(), 0);
  const HeadlessRun denied = Run("1 Down Enter Esc Esc Esc");
  EXPECT_EQ(denied.exitCode, 5);
  EXPECT_TRUE(denied.Has("ioerror 5 11.txt"));
}

std::string Scrambled(std::string_view text) {
  std::string out;
  for (char c : text) out += static_cast<char>(static_cast<unsigned char>(c) + issue::kScrambleConstant);
  return out;
}

constexpr auto kHiddenText = MAZOVIA("Tylko dla wtajemniczonych: ąęłóśżź!");

TEST_F(ReaderTest, HiddenSectionIsReadUnscrambled) {
  const std::string long_text = std::string(70, 'q');
  WriteArticle("60.txt", {Scrambled(kHiddenText.View()), "", Scrambled(long_text)});
  WriteArticle("10.txt", {Scrambled("jawne")});
  const HeadlessRun run =
      Run("6 snap:index Enter snap:hidden Esc Esc 1 Enter snap:plain Esc Esc Esc", {"6971400"});
  EXPECT_EQ(run.exitCode, 0);
  const Picture index = Snap("index");
  EXPECT_EQ(IndexHeaderDiff(index, "HIDDEN PART"), 0);
  EXPECT_EQ(IndexRowDiff(index, 0, "HIDDEN PART - co to takiego ?", "Redakcja", true), 0);
  EXPECT_EQ(IndexRowDiff(index, 2, "Oda do Kleru", issue::kPenName10, false), 0);
  const Picture hidden = Snap("hidden");
  EXPECT_EQ(ArticleLineDiff(hidden, 0, 16, kHiddenText.View()), 0);
  EXPECT_EQ(ArticleLineDiff(hidden, 1, 16, ""), 0);
  EXPECT_EQ(ArticleLineDiff(hidden, 2, 16, std::string(64, 'q')), 0);
  EXPECT_EQ(ArticleLineDiff(Snap("plain"), 0, 16, Scrambled("jawne")), 0);  // only section 6 is unscrambled
}

}  // namespace
