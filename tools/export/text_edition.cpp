#include "tools/export/text_edition.h"

#include <string>

namespace exporter {

namespace {

void Write(std::FILE* index, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), index);
}

std::string_view StateNote(ArticleState state) {
  switch (state) {
    case ArticleState::Missing:
      return "\tbrak na dysku";
    case ArticleState::Unreadable:
      return "\tnie da się odczytać";
    case ArticleState::Exported:
      break;
  }
  return "";
}

}  // namespace

void WriteTextIndex(std::FILE* index, const std::vector<ExportedSection>& sections, ArticleState pager_text) {
  Write(index,
        "KWADRYNA - spis treści\n"
        "Każdy dział ma swój folder. W wierszu artykułu: plik, tytuł i autor,\n"
        "rozdzielone tabulatorem.\n");
  for (const ExportedSection& section : sections) {
    Write(index, "\n" + section.folder + "\n");
    for (const ExportedArticle& article : section.articles)
      Write(index, article.fileName + "\t" + article.title + "\t" + article.author +
                       std::string(StateNote(article.state)) + "\n");
    if (!section.screen.empty()) Write(index, section.screen + "\n");
  }
  Write(index, "\nKartolist\n" + std::string(kPagerTextName) +
                   "\ttekst, który Kartolist pokazuje, gdy uruchomi się go bez parametru" +
                   std::string(StateNote(pager_text)) + "\n");
}

}  // namespace exporter
