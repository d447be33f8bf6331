#include "tools/export/html_edition.h"

#include <string>

#include "issue/issue_settings.h"
#include "search/magazine_keys.h"
#include "tools/export/html_page.h"

namespace exporter {

namespace {

constexpr std::string_view kMagazine = "KWADRYNA";

std::string SectionHeading(const ExportedSection& section) {
  return std::to_string(section.number) + " " + section.name;
}

void WriteArticleItem(std::FILE* page, const ExportedArticle& article) {
  if (article.state == ArticleState::Exported)
    WritePieces(page, {"<li><a href=\"", article.pageName, "\">", article.title, "</a>"});
  else
    WritePieces(page, {"<li>", article.title});
  WritePieces(page, {" <span class=\"author\">– ", article.author, "</span>"});
  if (article.state == ArticleState::Missing)
    WritePieces(page, {" <span class=\"missing\">(brak pliku ", article.fileName, " na dysku)</span>"});
  if (article.state == ArticleState::Unreadable)
    WritePieces(page, {" <span class=\"missing\">(pliku ", article.fileName, " nie da się odczytać)</span>"});
  WritePieces(page, {"</li>\n"});
}

std::string SectionId(const ExportedSection& section) {
  return "dzial-" + std::to_string(section.number);
}

void WriteSection(std::FILE* page, const ExportedSection& section) {
  const std::string id = SectionId(section);
  WritePieces(page, {"<section aria-labelledby=\"", id, "\">\n<h2 id=\"", id, "\">", SectionHeading(section),
                     "</h2>\n"});
  if (!section.articles.empty()) {
    WritePieces(page, {"<ol>\n"});
    for (const ExportedArticle& article : section.articles) WriteArticleItem(page, article);
    WritePieces(page, {"</ol>\n"});
  }
  if (!section.screen.empty()) WritePieces(page, {"<p>", section.screen, "</p>\n"});
  WritePieces(page, {"</section>\n"});
}

void WriteLink(std::FILE* page, std::string_view rel, std::string_view label,
               const ExportedArticle* article) {
  if (article == nullptr) return;
  WritePieces(page, {"<li><a rel=\"", rel, "\" href=\"", article->pageName, "\">", label, article->title,
                     "</a></li>\n"});
}

void WriteHeaderStart(std::FILE* page) {
  WritePieces(page,
              {"<header>\n<p><a href=\"", kIndexPageName, "\">", kMagazine, "</a> – spis treści</p>\n"});
}

void WriteNavigation(std::FILE* page, std::string_view label, const TextPageLinks& links) {
  WritePieces(page, {"<nav aria-label=\"", label, "\">\n<ul>\n"});
  WriteLink(page, "prev", "« Poprzedni artykuł: ", links.previous);
  WritePieces(page, {"<li><a href=\"", kIndexPageName, "\">Spis treści</a></li>\n"});
  WriteLink(page, "next", "Następny artykuł: ", links.next);
  WritePieces(page, {"</ul>\n</nav>\n"});
}

void WriteHeading(std::FILE* page, std::string_view heading, std::string_view byline) {
  WritePieces(page, {"<main>\n<div class=\"article-head\">\n<h1>", heading, "</h1>\n<p class=\"author\">",
                     byline, "</p>\n</div>\n<div class=\"text\">\n"});
}

// The search field, which the site's search module brings to life: without
// it the form only reloads the page. The results lead to the edition's pages
// (beside this one) and to the reader's.
void WriteSearchField(std::FILE* page, const SiteLinks& site) {
  if (site.searchScript.empty()) return;
  WritePieces(
      page,
      {"<form class=\"search\" role=\"search\" data-reader=\"", site.readerPage,
       "\" data-edition=\"\">\n"
       "<label for=\"search-words\">Szukaj w numerze</label>\n"
       "<input id=\"search-words\" name=\"q\" type=\"search\" autocomplete=\"off\" "
       "spellcheck=\"false\" aria-describedby=\"search-count\">\n"
       "<p id=\"search-count\" class=\"search-count\" role=\"status\"></p>\n"
       "<ol id=\"search-results\" class=\"search-results\" aria-label=\"Znalezione wiersze\" hidden></ol>\n"
       "</form>\n<script type=\"module\" src=\"",
       site.searchScript, "\"></script>\n"});
}

}  // namespace

void WriteIndexPage(std::FILE* page, const std::vector<ExportedSection>& sections, ArticleState pager_text,
                    const SiteLinks& site) {
  BeginPage(page, std::string(kMagazine) + " – spis treści");
  WritePieces(page, {"<header>\n<h1>", kMagazine,
                     "</h1>\n<p>Magazyn na dyskietce. Spis treści wydania.</p>\n</header>\n"});
  WriteSearchField(page, site);
  WritePieces(page, {"<main>\n<div class=\"sections\">\n"});
  for (const ExportedSection& section : sections) WriteSection(page, section);
  WritePieces(page,
              {"</div>\n<section aria-labelledby=\"kartolist\">\n<h2 id=\"kartolist\">Kartolist</h2>\n<p>"});
  if (pager_text == ArticleState::Exported)
    WritePieces(page, {"<a href=\"", kPagerPageName, "\">", kPagerTextName, "</a>"});
  else
    WritePieces(page, {kPagerTextName, " <span class=\"missing\">(brak na dysku)</span>"});
  WritePieces(page,
              {" – tekst, który pokazuje przeglądarka Kartolist.</p>\n</section>\n</main>\n<footer>\n<p>",
               Utf8FromMazovia(issue::kPublisherCredit), "</p>\n</footer>\n"});
  EndPage(page);
}

std::string MagazineAddress(std::string_view reader_page, const ExportedSection& section,
                            const ExportedArticle& article) {
  if (reader_page.empty() || section.hidden) return {};
  const auto slot = static_cast<std::size_t>(&article - section.articles.data());
  return std::string(reader_page) + "#" +
         search::KeysFragment(search::MagazineKeys(section.number, slot, section.articles.size()));
}

void EndTextPage(std::FILE* page, const TextPageLinks& links) {
  WritePieces(page, {"</div>\n</main>\n"});
  WriteNavigation(page, "Inne artykuły, na dole", links);
  EndPage(page);
}

void BeginArticlePage(std::FILE* page, const ExportedSection& section, const ExportedArticle& article,
                      const TextPageLinks& links, const SiteLinks& site) {
  BeginPage(page, article.title + " – " + article.author + " – " + std::string(kMagazine));
  WriteHeaderStart(page);
  WritePieces(page, {"<p><a href=\"", kIndexPageName, "#", SectionId(section), "\">Dział ",
                     SectionHeading(section), "</a></p>\n"});
  if (!links.magazine.empty())
    WritePieces(page,
                {"<p><a class=\"magazine\" href=\"", links.magazine, "\">Otwórz w magazynie</a></p>\n"});
  WritePieces(page, {"</header>\n"});
  WriteSearchField(page, site);
  WriteNavigation(page, "Inne artykuły, na górze", links);
  WriteHeading(page, article.title, "Autor: " + article.author);
}

void BeginPagerTextPage(std::FILE* page, const SiteLinks& site) {
  BeginPage(page, std::string(kPagerTextName) + " – Kartolist – " + std::string(kMagazine));
  WriteHeaderStart(page);
  WritePieces(page, {"<p>Tekst przeglądarki Kartolist</p>\n</header>\n"});
  WriteSearchField(page, site);
  WriteHeading(page, kPagerTextName, "Tekst, który Kartolist pokazuje, gdy uruchomi się go bez parametru.");
}

}  // namespace exporter
