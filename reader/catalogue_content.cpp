// The contents of this issue: sections, tiles and articles.
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/codepage.h"
#include "reader/catalogue.h"
#include "reader/issue_settings.h"
#include "reader/reader_state.h"

namespace {

template <std::size_t N>
consteval ArticleSlot Article(const char (&title)[N], std::string_view author) {
  return {codepage::ToMazovia(title).View(), author};
}

constexpr std::string_view kStaff = "Redakcja";
constexpr std::string_view kReaders = "Czytelnicy";

constexpr ArticleSlot kSoftware[] = {
    Article("DOS 6.2", issue::kPenName1),
    Article("SHAREWARE - drugie spojrzenie", issue::kPenName2),
    Article("XLEDIT  - prosty edytor wykorzystywany w KW", issue::kPenName2),
    Article("COREL VENTURA 4.2", issue::kPenName1),
    Article("Dziesięć przykazań Nortona Commandera", issue::kPenName1),
    Article("Zawsze do przodu  - co nowego na pirackim rynku", "Readkcja"),
};

// Slot 6 gets the genitive of pen name 5 appended at run time.
constexpr ArticleSlot kEntertainment[] = {
    Article("DOOM - zabij aby żyć", issue::kPenName1),
    Article("They Live - recenzja filmu", issue::kPenName3),
    Article("AD 2044 - polska produkcja - zapowiedź", issue::kPenName1),
    Article("Kombat Salto Mortal !", issue::kPenName4),
    Article("HORDE", issue::kPenName1),
    Article("Nowości na rynku - niekoniecznie legalnym", issue::kPenName5),
    Article("Warto to mieć    - co dobrze idzie u ", issue::kPenName6),
    Article("Można inaczej - kilka niezbędnych ułatwień", issue::kPenName6),
    Article("Hymn o Amigowcu", issue::kPenName7),
};
constexpr std::size_t kGenitiveSlot = 6;

constexpr ArticleSlot kJournalism[] = {
    Article("Oda do Komuny - cenzura", issue::kPenName3),
    Article("Szkoła dla rodziców", issue::kPenName8),
    Article("Ustawa przeciwko szkole ?", issue::kPenName2),
    Article("Cena ustawy dla zwykłego obywatela", issue::kPenName2),
    Article("Jak może się rozwijać piractwo po ustawie", issue::kPenName2),
    Article("Krzesło - wydarzenie z życia wzięte", issue::kPenName8),
    Article("PC COOL !", issue::kPenName9),
};

constexpr ArticleSlot kFromTheEditors[] = {
    Article("Nasze narodziny - przedstawiamy się po raz drugi", kStaff),
    Article("Poznajmy się - ANKIETA", kStaff),
    Article("Głos ludu - listy do redakcji", kReaders),
    Article("Biały papier - jak pisać", kStaff),
    Article("Jak otrzymać KW", kStaff),
    Article("Zmiany i przemiany", issue::kPenName2),
    Article("Piraci byli pierwsi !!!", kStaff),
    Article("Ogłoszenia - zasady", kStaff),
    Article("Ogłoszenia - kupię - macie okazję pozbyć się złomu", kReaders),
    Article("Ogłoszenia - różne", kReaders),
    Article("Ogłoszenia - zamienię", kReaders),
    Article("Messages", issue::kPenName3),
    Article("Messages", issue::kPenName2),
    Article("Grettings", "VORTAN Amiga"),
};

constexpr ArticleSlot kHiddenPart[] = {
    Article("HIDDEN PART - co to takiego ?", kStaff),
    Article("Oda do Głupoty", issue::kPenName3),
    Article("Oda do Kleru", issue::kPenName10),
    Article("Oda do Komuny", issue::kPenName3),
};

struct SectionSource {
  std::string_view name;
  std::int16_t tileX;
  std::int16_t tileY;
  std::int16_t labelY;
  std::span<const ArticleSlot> articles;
};

// Three columns and two rows of tiles; the lower captions sit one pixel
// above their tile's centre.
constexpr SectionSource kSections[kSectionCount] = {
    {"SOFTWARE", 50, 136, 186, kSoftware},        {"ROZRYWKA", 240, 136, 186, kEntertainment},
    {"PUBLICYSTYKA", 430, 136, 186, kJournalism}, {"OD REDAKCJI", 50, 292, 341, kFromTheEditors},
    {"POZDROWIENIA", 240, 292, 341, {}},          {"POMOC", 430, 292, 341, {}},
};

void WriteSection(std::int16_t section, const SectionSource& source) {
  SectionRecord& record = Section(section);
  record.name = source.name;
  record.hotkey = static_cast<char>('0' + section);
  record.articleCount = static_cast<std::uint8_t>(source.articles.size());
  record.tileX = source.tileX;
  record.tileY = source.tileY;
  record.tileWidth = 170;
  record.tileHeight = 100;
  record.tileBevel = true;
  record.labelX = static_cast<std::int16_t>(source.tileX + 85);
  record.labelY = source.labelY;
  for (std::size_t a = 0; a < kArticleSlots; ++a)
    Slot(section, static_cast<std::int16_t>(a)) =
        a < source.articles.size() ? source.articles[a] : ArticleSlot{};
}

}  // namespace

void FillCatalogue() {
  for (std::int16_t s = 1; s <= kSectionCount; ++s) WriteSection(s, kSections[s - 1]);
  Slot(2, kGenitiveSlot).title.Append(issue::kPenName5Genitive);
}

void ApplyHiddenSection() {
  SectionSource hidden = kSections[kSectionCount - 1];
  hidden.name = "HIDDEN PART";
  hidden.articles = kHiddenPart;
  WriteSection(kSectionCount, hidden);
}
