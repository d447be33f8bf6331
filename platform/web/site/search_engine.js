// The search on a page: the search module (the C++ rule compiled to
// WebAssembly) with the articles' index read into it, loaded once, when the
// page first searches; and its answers, as search/search_answer.h gives them.
import LoadSearchModule from './search_module.mjs';

const INDEX = 'search-index.txt';

let loading = null;

// The loaded module, once: a promise.
export function searchEngine() {
  if (loading === null) {
    const index = fetch(new URL(INDEX, import.meta.url)).then((response) => {
      if (!response.ok) throw new Error(`the search index did not load (${response.status})`);
      return response.arrayBuffer();
    });
    loading = Promise.all([LoadSearchModule(), index]).then(([module, bytes]) => {
      const text = new Uint8Array(bytes);
      const at = module._malloc(text.length);
      module.HEAPU8.set(text, at);
      const read = module._SearchReadIndex(at, text.length);
      module._free(at);
      if (!read) throw new Error('the search index cannot be read');
      return module;
    });
    loading.catch(() => {
      loading = null;
    });
  }
  return loading;
}

// What the engine finds for `typed`, with at most `shown` lines in full.
export function answer(module, typed, shown) {
  const size = module.lengthBytesUTF8(typed) + 1;
  const at = module._malloc(size);
  module.stringToUTF8(typed, at, size);
  const json = module.UTF8ToString(module._SearchAnswer(at, shown));
  module._free(at);
  return JSON.parse(json);
}
