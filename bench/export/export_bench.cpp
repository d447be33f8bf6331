// The whole issue exported from the built disk, hidden section included, into
// the same folder again and again (each run clears the one before).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tools/export/issue_export.h"

namespace {

void BM_ExportIssue(benchmark::State& state) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("kw-export-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(out);
  std::size_t texts = 0;
  for (auto _ : state) {
    exporter::ExportReport report;
    if (!exporter::ExportIssue({KW_DISK_DIR, out.string(), true, "../reader.html", "../search_field.js"},
                               report)) {
      state.SkipWithError(report.errors.empty() ? "export failed" : report.errors.front().c_str());
      break;
    }
    texts = report.textsExported;
  }
  state.counters["texts"] = static_cast<double>(texts);
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_ExportIssue)->Unit(benchmark::kMillisecond);

}  // namespace
