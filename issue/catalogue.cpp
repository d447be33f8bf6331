#include "issue/catalogue.h"

#include <array>
#include <cstddef>

#include "issue/issue_settings.h"
#include "platform/code_page.h"

namespace issue {
namespace {

template <std::size_t N>
consteval CatalogueArticle Article(const char (&title)[N], std::string_view author) {
  return {code_page::ToMazovia(title).View(), author};
}

constexpr std::string_view kStaff = "Redakcja";
constexpr std::string_view kReaders = "Czytelnicy";

// Two Mazovia texts run together, at compile time.
template <std::size_t N, std::size_t M>
consteval code_page::MazoviaText<N + M> Joined(const code_page::MazoviaText<N>& first,
                                               const code_page::MazoviaText<M>& second) {
  code_page::MazoviaText<N + M> joined;
  for (char c : first.View()) joined.bytes[joined.size++] = c;
  for (char c : second.View()) joined.bytes[joined.size++] = c;
  return joined;
}

// Ends with pen name 5 in the genitive.
constexpr auto kWhatSells = Joined(MAZOVIA("Warto to mieć    - co dobrze idzie u "), kPenName5Genitive);

constexpr CatalogueArticle kSoftware[] = {
    Article("DOS 6.2", kPenName1),
    Article("SHAREWARE - drugie spojrzenie", kPenName2),
    Article("XLEDIT  - prosty edytor wykorzystywany w KW", kPenName2),
    Article("COREL VENTURA 4.2", kPenName1),
    Article("Dziesięć przykazań Nortona Commandera", kPenName1),
    Article("Zawsze do przodu  - co nowego na pirackim rynku", "Readkcja"),
};

constexpr CatalogueArticle kEntertainment[] = {
    Article("DOOM - zabij aby żyć", kPenName1),
    Article("They Live - recenzja filmu", kPenName3),
    Article("AD 2044 - polska produkcja - zapowiedź", kPenName1),
    Article("Kombat Salto Mortal !", kPenName4),
    Article("HORDE", kPenName1),
    Article("Nowości na rynku - niekoniecznie legalnym", kPenName5),
    {kWhatSells.View(), kPenName6.View()},
    Article("Można inaczej - kilka niezbędnych ułatwień", kPenName6),
    Article("Hymn o Amigowcu", kPenName7),
};

constexpr CatalogueArticle kJournalism[] = {
    Article("Oda do Komuny - cenzura", kPenName3),
    Article("Szkoła dla rodziców", kPenName8),
    Article("Ustawa przeciwko szkole ?", kPenName2),
    Article("Cena ustawy dla zwykłego obywatela", kPenName2),
    Article("Jak może się rozwijać piractwo po ustawie", kPenName2),
    Article("Krzesło - wydarzenie z życia wzięte", kPenName8),
    Article("PC COOL !", kPenName9),
};

constexpr CatalogueArticle kFromTheEditors[] = {
    Article("Nasze narodziny - przedstawiamy się po raz drugi", kStaff),
    Article("Poznajmy się - ANKIETA", kStaff),
    Article("Głos ludu - listy do redakcji", kReaders),
    Article("Biały papier - jak pisać", kStaff),
    Article("Jak otrzymać KW", kStaff),
    Article("Zmiany i przemiany", kPenName2),
    Article("Piraci byli pierwsi !!!", kStaff),
    Article("Ogłoszenia - zasady", kStaff),
    Article("Ogłoszenia - kupię - macie okazję pozbyć się złomu", kReaders),
    Article("Ogłoszenia - różne", kReaders),
    Article("Ogłoszenia - zamienię", kReaders),
    Article("Messages", kPenName3),
    Article("Messages", kPenName2),
    Article("Grettings", "VORTAN Amiga"),
};

constexpr CatalogueArticle kHiddenPart[] = {
    Article("HIDDEN PART - co to takiego ?", kStaff),
    Article("Oda do Głupoty", kPenName3),
    Article("Oda do Kleru", kPenName10),
    Article("Oda do Komuny", kPenName3),
};

constexpr CatalogueSection kSections[kSectionCount] = {
    {"SOFTWARE", kSoftware},          {"ROZRYWKA", kEntertainment}, {"PUBLICYSTYKA", kJournalism},
    {"OD REDAKCJI", kFromTheEditors}, {"POZDROWIENIA", {}},         {"POMOC", {}},
};

constexpr CatalogueSection kHidden = {"HIDDEN PART", kHiddenPart};

}  // namespace

const CatalogueSection& CatalogueSectionNumber(int section) {
  return kSections[static_cast<std::size_t>(section - 1)];
}

const CatalogueSection& HiddenSection() {
  return kHidden;
}

}  // namespace issue
