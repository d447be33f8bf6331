// The site's search module (WebAssembly): the pages that search hand it the
// index's text once, then each query; it answers with the JSON of
// search_answer.h, which stays valid until the next call.
#include <emscripten/emscripten.h>

#include <string>

#include "search/search_answer.h"
#include "search/search_index.h"

namespace {

search::SearchIndex g_index;
std::string g_answer;

}  // namespace

extern "C" {

// The index's text (UTF-8, `length` bytes); 1 when it is read, else 0.
EMSCRIPTEN_KEEPALIVE int SearchReadIndex(const char* text, int length) {
  std::string error;
  return search::ReadSearchIndex(std::string_view(text, static_cast<std::size_t>(length)), g_index, error)
             ? 1
             : 0;
}

// The answer to `typed` (UTF-8, ended by NUL), with at most `shown` lines.
EMSCRIPTEN_KEEPALIVE const char* SearchAnswer(const char* typed, int shown) {
  g_answer = search::AnswerTo(g_index, typed, static_cast<std::size_t>(shown < 0 ? 0 : shown));
  return g_answer.c_str();
}

}  // extern "C"
