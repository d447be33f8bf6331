#include "tools/export/article_reading.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/console/end_signals.h"

namespace exporter {

ArticleState OpenText(const DiskFolder& disk, TextJob& job, ExportReport& report) {
  const DiskFile file = OpenDiskFile(disk, job.diskName);
  for (const std::string& skipped : file.skipped) report.warnings.push_back(skipped);
  job.fd = file.fd;
  job.size = file.size;
  if (job.fd >= 0) return ArticleState::Exported;
  if (!file.error.empty()) {
    report.errors.push_back(job.diskName + ": cannot open: " + file.error);
    return ArticleState::Unreadable;
  }
  report.warnings.push_back(job.diskName + ": not on the disk; the index says so");
  return ArticleState::Missing;
}

bool ReadTextLines(TextJob& job, DiskTextReading& reading,
                   const std::function<void(std::string_view)>& line) {
  char bytes[1 << 16];
  std::string utf8;  // what is read of the line not yet ended
  bool complete = false;
  // An end signal stops it where it is, as the text not read to its end.
  for (long long left = job.size; EndSignal() == 0;) {
    const ssize_t got =
        read(job.fd, bytes, static_cast<std::size_t>(std::min<long long>(left, sizeof bytes)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    left -= got;
    if (got == 0) FinishDiskText(reading, utf8);
    ReadDiskBytes(reading, std::string_view(bytes, static_cast<std::size_t>(got)), utf8);
    std::size_t start = 0;
    for (std::size_t end; (end = utf8.find('\n', start)) != std::string::npos; start = end + 1)
      line(std::string_view(utf8).substr(start, end - start));
    utf8.erase(0, start);
    if (got == 0 || reading.ended) {
      complete = true;
      break;
    }
  }
  const int read_error = errno;
  close(job.fd);
  job.fd = -1;
  errno = read_error;
  return complete;
}

}  // namespace exporter
