#include "tools/export/issue_contents.h"

#include <cstdint>

#include "issue/catalogue.h"
#include "issue/disk_files.h"
#include "issue/issue_settings.h"
#include "tools/export/disk_text.h"

namespace exporter {

namespace {

// The section whose tile opens the greetings screen.
constexpr int kGreetingsSectionNumber = 5;

std::string GreetingsScreen() {
  const std::string_view names[] = {
      issue::kGreetedName1,  issue::kGreetedName2,  issue::kGreetedName3,  issue::kGreetedName4,
      issue::kGreetedName5,  issue::kGreetedName6,  issue::kGreetedName7,  issue::kGreetedName8,
      issue::kGreetedName9,  issue::kGreetedName10, issue::kGreetedName11, issue::kGreetedName12,
      issue::kGreetedName13, issue::kGreetedName14, issue::kGreetedName15, issue::kGreetedName16,
  };
  std::string text = "Redakcja KWADRYNA pozdrawia następujące osoby: ";
  for (std::size_t i = 0; i < std::size(names); ++i) {
    if (i > 0) text += i + 1 == std::size(names) ? " i " : ", ";
    text += Utf8FromMazovia(names[i]);
  }
  return text + ". Pozdrowienia także dla Vortana (Amiga section).";
}

constexpr std::string_view kHelpScreen =
    "Ekran pomocy programu: opis klawiszy w menu głównym, w menu działu i podczas czytania artykułu.";

ExportedSection SectionOf(int number, const issue::CatalogueSection& catalogue, bool hidden) {
  ExportedSection section;
  section.number = number;
  section.name = std::string(catalogue.name);
  section.folder = std::to_string(number) + " " + section.name;
  section.hidden = hidden;
  for (std::size_t slot = 0; slot < catalogue.articles.size(); ++slot) {
    const std::string file_name(
        issue::ArticleFileName(static_cast<std::int16_t>(number), static_cast<std::int16_t>(slot)).View());
    const std::string page_name = file_name.substr(0, file_name.rfind('.')) + ".html";
    section.articles.push_back({number, file_name, page_name,
                                Utf8FromMazovia(catalogue.articles[slot].title.View()),
                                Utf8FromMazovia(catalogue.articles[slot].author.View())});
  }
  return section;
}

}  // namespace

std::vector<ExportedSection> IssueContents(bool with_hidden_section) {
  std::vector<ExportedSection> sections;
  for (int number = 1; number <= issue::kSectionCount; ++number) {
    const bool hidden = with_hidden_section && number == issue::kHiddenSectionNumber;
    sections.push_back(
        SectionOf(number, hidden ? issue::HiddenSection() : issue::CatalogueSectionNumber(number), hidden));
  }
  sections[kGreetingsSectionNumber - 1].screen = GreetingsScreen();
  if (!with_hidden_section) sections[issue::kHiddenSectionNumber - 1].screen = std::string(kHelpScreen);
  return sections;
}

std::string Utf8FromMazovia(std::string_view mazovia) {
  std::string utf8;
  for (const char byte : mazovia) AppendMazoviaAsUtf8(static_cast<std::uint8_t>(byte), utf8);
  return utf8;
}

}  // namespace exporter
