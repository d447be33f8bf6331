// Reading text files line by line: an article-sized file (the reader reads
// the article again after every key) and a file of one huge line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos.h"
#include "tests/support/headless_run.h"

namespace {

std::string WriteBenchFile(const std::string& name, const std::string& bytes) {
  static const std::string folder = MakeTempFolder("kw-bench");
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void ReadWholeFile(benchmark::State& state, const std::string& path, std::size_t bytes) {
  TextFile file;
  ShortString<255> line;
  for (auto _ : state) {
    Reset(file, path);
    while (!Eof(file)) ReadLn(file, line);
    Close(file);
    benchmark::DoNotOptimize(line);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_ReadArticle(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 260; ++i) text += std::string(64, 'a') + "\r\n";
  ReadWholeFile(state, WriteBenchFile("article.txt", text), text.size());
}
BENCHMARK(BM_ReadArticle);

void BM_ReadHugeLine(benchmark::State& state) {
  const std::string text = std::string(16 << 20, 'x') + "\r\nend\r\n";
  ReadWholeFile(state, WriteBenchFile("huge.txt", text), text.size());
}
BENCHMARK(BM_ReadHugeLine)->Unit(benchmark::kMillisecond);

}  // namespace
