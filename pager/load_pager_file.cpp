#include "pager/load_pager_file.h"

#include <optional>
#include <string_view>

#include "kit/code_page_setting.h"
#include "kit/text_lines.h"
#include "platform/code_page.h"
#include "platform/dos.h"

ShortString<255> PagerFileName;
TextLine PagerLines[kPagerLineCount];
std::int16_t PagerPageCount = 1;
bool PagerFileMissing = false;

namespace {

constexpr auto kNotFoundLine1 = MAZOVIA("Wystąpił błąd operacji wejscia - wyjscia. Nie potrafie znalezc");
constexpr std::string_view kNotFoundBeforeName = "pliku ";
constexpr std::string_view kNotFoundAfterName = ". Proponuje uruchomic program Kartolist.exe";
constexpr std::string_view kNotFoundLine3 = "z parametrem, ktory bedzie nazwa pliku (wraz z rozszerzeniem).";

std::int16_t PageCountFor(int line_count) {
  return static_cast<std::int16_t>((line_count - 1) / kLinesPerPage + 1);
}

}  // namespace

void LoadPagerFile(ShortString<255> name) {
  for (TextLine& line : PagerLines) line.Clear();
  const std::optional<code_page::FileCodePage> forced = CodePageSetting();
  PagerFileMissing = FindFirst(name.View(), kArchiveAttr) != kDosOk;
  if (PagerFileMissing) {
    PagerLines[0] = kNotFoundLine1.View();
    ShortString<255> line1 = kNotFoundBeforeName;
    line1.Append(name.View());
    line1.Append(kNotFoundAfterName);
    PagerLines[1] = line1;
    PagerLines[2] = kNotFoundLine3;
    PagerPageCount = 1;
    return;
  }
  // Texts of today are shown in Mazovia too; the disk's own are Mazovia already.
  PagerPageCount = PageCountFor(LoadTextLinesInItsCodePage(name.View(), PagerLines, forced));
}
