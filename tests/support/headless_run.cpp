#include "tests/support/headless_run.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/snapshot_files.h"

namespace {

// The announcements of the run under way, from its frames.
std::vector<std::string>* g_announcements = nullptr;
KeptAnnouncement g_kept;

void KeepAnnouncements(const Frame& frame) {
  KeepAnnouncement(g_kept, frame);
  if (TakeNewAnnouncement(g_kept)) g_announcements->push_back(g_kept.text);
}

// Watches the frames of the runs while it lives.
class ScopedFrameWatch {
 public:
  explicit ScopedFrameWatch(std::vector<std::string>& announcements) {
    g_announcements = &announcements;
    g_kept = {};
    WatchHeadlessFrames(KeepAnnouncements);
  }
  ~ScopedFrameWatch() {
    WatchHeadlessFrames(nullptr);
    g_announcements = nullptr;
  }
  ScopedFrameWatch(const ScopedFrameWatch&) = delete;
  ScopedFrameWatch& operator=(const ScopedFrameWatch&) = delete;
};

// Sets one variable for the run and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::string& folder) {
    if (folder.empty()) return;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(folder);
  }
  ~ScopedCurrentFolder() {
    if (!old_.empty()) std::filesystem::current_path(old_);
  }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace

std::string MakeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool HoldsATemporary(const std::string& folder) {
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".")) return true;
  return false;
}

HeadlessRun RunHeadless(ProgramFunction program, const std::string& name, const HeadlessOptions& options) {
  HeadlessRun run;
  run.outDir = options.outDir.empty() ? MakeTempFolder("kw-run") : options.outDir;
  run.outDir = std::filesystem::absolute(run.outDir).string();
  run.tracePath = run.outDir + "/trace.txt";
  run.finalSnapshot = run.outDir + "/final";
  {
    const ScopedEnv video("KWADRYNA_VIDEO", "headless");
    const ScopedEnv keys("KWADRYNA_KEYS", options.keys);
    const ScopedEnv snap_dir("KWADRYNA_SNAPDIR", options.defaultSnapDir ? std::string() : run.outDir);
    const ScopedEnv snapshot("KWADRYNA_SNAPSHOT", run.finalSnapshot);
    const ScopedEnv trace("KWADRYNA_TRACE", run.tracePath);
    // A settings file of the machine's user must not reach a test's run.
    const ScopedEnv config("XDG_CONFIG_HOME", run.outDir + "/no-settings");
    const ScopedCurrentFolder folder(options.workDir);
    std::optional<ScopedFrameWatch> watch;
    if (options.announcements) watch.emplace(run.announcements);
    std::vector<const char*> argv{name.c_str()};
    for (const std::string& arg : options.args) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    run.exitCode = program(static_cast<int>(argv.size() - 1), argv.data());
  }
  run.trace = ReadTextLines(run.tracePath);
  return run;
}

bool HeadlessRun::Has(std::string_view event) const {
  for (const std::string& e : TraceEvents(*this))
    if (e == event) return true;
  return false;
}

bool HeadlessRun::HasEventStartingWith(std::string_view prefix) const {
  for (const std::string& e : TraceEvents(*this))
    if (e.starts_with(prefix)) return true;
  return false;
}

std::vector<SpeakerEvent> HeadlessRun::Speaker() const {
  const std::vector<std::string> events = TraceEvents(*this);
  const std::vector<unsigned long> times = TraceTimesMs(*this);
  std::vector<SpeakerEvent> speaker;
  for (std::size_t i = 0; i < events.size(); ++i)
    if (events[i].starts_with("tone ") || events[i] == "silence") speaker.push_back({times[i], events[i]});
  return speaker;
}

std::vector<Tone> HeadlessRun::Tones() const {
  std::vector<Tone> tones;
  const SpeakerEvent* started = nullptr;
  const std::vector<SpeakerEvent> speaker = Speaker();
  for (const SpeakerEvent& e : speaker) {
    if (started != nullptr)
      tones.push_back({std::stoi(started->event.substr(5)), static_cast<long>(e.ms - started->ms)});
    started = e.event == "silence" ? nullptr : &e;
  }
  return tones;
}

std::vector<std::string> TraceEvents(const HeadlessRun& run) {
  std::vector<std::string> events;
  for (const std::string& line : run.trace) events.push_back(line.substr(line.find(' ') + 1));
  return events;
}

std::vector<unsigned long> TraceTimesMs(const HeadlessRun& run) {
  std::vector<unsigned long> times;
  for (const std::string& line : run.trace) times.push_back(std::stoul(line.substr(0, line.find(' '))));
  return times;
}
