/*
 * Puts one article's text into the shared LineBuffer and sets LastPageIndex to match. The file
 * name is looked up on disk first; when it is not found, a one-page notice naming the file is
 * written instead, so the pager draws both cases alike.
 */
#include "reader/article_loading.h"

#include <string_view>

#include "issue/catalogue.h"
#include "issue/disk_files.h"
#include "issue/issue_settings.h"
#include "issue/scramble.h"
#include "kit/text_lines.h"
#include "platform/code_page.h"
#include "platform/dos.h"
#include "reader/reader_state.h"

namespace {

constexpr auto kMissingLine0 = MAZOVIA("Ktoś beszczelnie skasował plik lub wyciągnał dysk ze stacji !!!");
constexpr auto kMissingLine1 = MAZOVIA("Niestety, ale nie potrafię znaleźć pliku ");
constexpr auto kMissingLine2 = MAZOVIA("Lepiej skontaktuj się z Redakcją !!!");
constexpr auto kMissingLine3 = MAZOVIA("       tzn. koperta zwrotna + znaczek + dysk = KWADRYNA");

void FillMissingFilePage(const ShortString<12>& name) {
  LineBuffer[0] = kMissingLine0.View();
  LineBuffer[1] = kMissingLine1.View();
  LineBuffer[1].Append(name.View());
  LineBuffer[2] = kMissingLine2.View();
  LineBuffer[3] = kMissingLine3.View();
  LineBuffer[5] = std::string_view("Nasz adres:");
  LineBuffer[6] = std::string_view("         KWADRYNA");
  LineBuffer[7] = issue::kMissingPageStreet.View();
  LineBuffer[8] = issue::kMissingPageTown.View();
  LineBuffer[9] = issue::kMissingPageProvince.View();
}

}  // namespace

void LoadArticle(std::int16_t section, std::int16_t article) {
  // The notice skips row 4 and stops at row 9, so text left from the last article would show
  // through without this.
  LineBuffer = {};
  const ShortString<12> name = issue::ArticleFileName(section, article);
  if (FindFirst(name.View(), kArchiveAttr) != kDosOk) {
    FillMissingFilePage(name);
    LastPageIndex = 0;
    return;
  }
  const bool scrambled = HiddenUnlocked && section == issue::kHiddenSectionNumber;
  const int held = LoadTextLines(name.View(), LineBuffer, scrambled ? issue::UnscrambleLine : nullptr);
  // 20 lines give index 0 and 21 give 1; with none, -1 / 20 truncates to 0, still one page.
  LastPageIndex = static_cast<std::int16_t>((held - 1) / 20);
}
