// Any text as a search index, and what follows a NUL as a query: an index
// that reads is written back as it was read, and every answer's marks lie
// inside their lines, in order.
#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "search/search_answer.h"
#include "search/search_index.h"
#include "search/search_match.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = std::min(input.find('\0'), input.size());
  const std::string_view bytes = input.substr(0, nul);
  const std::string_view typed = input.substr(std::min(nul + 1, input.size()), 64);
  search::SearchIndex index;
  std::string error;
  if (!search::ReadSearchIndex(bytes, index, error)) {
    Require(!error.empty() && index.articles.empty(), "a text that is no index says why and holds nothing");
    return 0;
  }
  search::SearchIndex again;
  Require(search::ReadSearchIndex(search::SearchIndexText(index), again, error), "an index's text reads");
  Require(search::SearchIndexText(again) == search::SearchIndexText(index), "and is the same index");
  for (const search::LineMatch& match : search::FindInIndex(index, search::ParseQuery(typed)).lines) {
    std::size_t end = 0;
    for (const search::MarkedSpan& mark : match.marks) {
      Require(mark.byteBegin >= end && mark.byteEnd > mark.byteBegin, "marks in order, none empty");
      end = mark.byteEnd;
    }
    Require(end <= index.lines[match.line].text.size(), "marks inside their line");
  }
  search::AnswerTo(index, typed, 5);
  return 0;
}
