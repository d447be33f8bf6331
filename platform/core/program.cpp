#include "platform/program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends.h"
#include "platform/console.h"
#include "platform/core/end_signals.h"
#include "platform/core/run_end.h"
#include "platform/core/start_keys.h"
#include "platform/core/text_path.h"
#include "platform/dos/command_line.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/pointer_areas.h"
#include "platform/program_help.h"
#include "platform/screen_announcement.h"
#include "platform/screen_words.h"
#include "platform/text_screen.h"
#include "platform/trace.h"
#include "platform/vga.h"
#include "platform/video_mode.h"

namespace {

bool g_takes_dropped_files = false;
std::optional<std::string> g_dropped_file;  // to start the program again on

// The backend that shows the run to its user: the window, or in a build for
// the web the page.
std::unique_ptr<Backend> MakeShowingBackend(const Settings& settings) {
#ifdef __EMSCRIPTEN__
  return MakeWebBackend(settings);
#else
  return MakeWindowBackend(settings);
#endif
}

void ResetMachine() {
  ClearKeyboard();
  ForgetPointerAreas();
  ClearTextScreen();
  ResetConsole();
  ResetVideoMode();
  ResetGraphicsLibrary();
  ResetVga();
  ForgetScreenWords();
  ForgetScreenAnnouncements();
}

// Whatever way the program ended: the speaker silent, text mode back, the
// last screen kept, the backend and then the terminal given back, and what
// the user must be told said where it can be seen.
int EndRun(Backend& backend, std::int16_t program_code) {
  NoSound();
  LeaveGraphicsMode();
  WriteFinalSnapshotOnce();
  const int code = ExitCodeAfterOutputs(program_code);
  if (EndSignal() != 0) TraceEvent("signal", EndSignalName(EndSignal()));
  TraceEvent("exit", std::to_string(code));
  backend.Shutdown();
  EndTextPath();
  SetCurrentBackend(nullptr);
  CloseTrace();
  const std::string message = TakeEndMessage();
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  ReleaseEndSignals();
  // Everything finished: the process ends by the signal, as its parent expects.
  if (EndSignal() != 0) std::raise(EndSignal());
  return ExitCodeAfterOutputs(code);
}

// A file grown past the size limit fails its write instead of ending the
// process, so the run can say so and clean up.
void FailWritesPastTheSizeLimit() {
  std::signal(SIGXFSZ, SIG_IGN);
}

// One run of the program, from its settings to its end.
int RunOnce(const char* title, int argc, const char* const* argv, void (*body)()) {
  SetProgramTitle(title);
  SetCommandLine(argc, argv);
  if (const std::optional<int> code = AnswerHelpOrVersion(argc, argv)) return *code;
  std::string error;
  std::vector<std::string> warnings;
  const Settings settings = ReadSettings(warnings, error);
  for (const std::string& warning : warnings)
    std::fprintf(stderr, "%s: %s\n", ProgramName(), warning.c_str());
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", ProgramName(), error.c_str());
    return 2;
  }
  std::vector<ScriptStep> script;
  if (settings.video == VideoKind::Headless && !ParseKeyScript(settings.keys, script, error)) {
    std::fprintf(stderr, "%s: KWADRYNA_KEYS: %s\n", ProgramName(), error.c_str());
    return 2;
  }
  FailWritesPastTheSizeLimit();
  CatchEndSignals();
  ForgetOutputFailures();
  OpenTrace(settings.tracePath.c_str());
  ResetMachine();
  TakeEndMessage();
  SetFinalSnapshotPath(settings.finalSnapshot);
  std::unique_ptr<Backend> backend = settings.video == VideoKind::Headless
                                         ? MakeHeadlessBackend(settings, std::move(script))
                                         : WithStartKeys(MakeShowingBackend(settings), settings.startKeys);
  SetCurrentBackend(backend.get());
  BeginTextPath(settings);
  try {
    body();
  } catch (const ProgramEnd& end) {
    return EndRun(*backend, end.code);
  } catch (...) {
    EndRun(*backend, 1);
    throw;
  }
  return EndRun(*backend, 0);
}

}  // namespace

int RunProgram(const char* title, int argc, const char* const* argv, void (*body)()) {
  int code = RunOnce(title, argc, argv, body);
  while (g_dropped_file.has_value()) {
    const std::string file = *std::exchange(g_dropped_file, std::nullopt);
    const char* again[] = {argc > 0 ? argv[0] : title, file.c_str()};
    code = RunOnce(title, 2, again, body);
  }
  g_takes_dropped_files = false;
  return code;
}

void TakeDroppedFiles() {
  g_takes_dropped_files = true;
}

bool ProgramTakesDroppedFiles() {
  return g_takes_dropped_files;
}

bool DropFile(const char* path) {
  if (!g_takes_dropped_files || path == nullptr || *path == '\0') return false;
  g_dropped_file = path;
  return true;
}

[[noreturn]] void EndRunAtOnce(int code, const std::string& message) {
  WriteFinalSnapshotOnce();
  TraceEvent("exit", std::to_string(ExitCodeAfterOutputs(code)));
  CloseTrace();
  EndTextPath();
  std::fprintf(stderr, "%s\n", message.c_str());
  std::_Exit(ExitCodeAfterOutputs(code));
}

void EndRunByUser() {
  throw ProgramEnd{0};
}
