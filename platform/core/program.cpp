#include "platform/program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/input_events.h"
#include "platform/backend/issue_find.h"
#include "platform/backend/screenshot_file.h"
#include "platform/backends.h"
#include "platform/console.h"
#include "platform/console/end_signals.h"
#include "platform/console/text_path.h"
#include "platform/core/idle_input.h"
#include "platform/core/program_run.h"
#include "platform/dos/command_line.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/machine/current_run.h"
#include "platform/outputs/run_end.h"
#include "platform/pointer_areas.h"
#include "platform/program_help.h"
#include "platform/screen_announcement.h"
#include "platform/screen_words.h"
#include "platform/settings.h"
#include "platform/terminal/user_lines.h"
#include "platform/text_screen.h"
#include "platform/trace.h"
#include "platform/vga.h"
#include "platform/video_mode.h"

namespace {

bool g_takes_dropped_files = false;

// What the backend that shows the run is told of its settings.
BackendSettings ShowingSettings(const Settings& settings) {
  BackendSettings shown;
  shown.scale = settings.scale;
  shown.wholeScalesOnly = settings.wholeScalesOnly;
  shown.fullscreen = settings.fullscreen;
  shown.sound = settings.sound;
  shown.volume = settings.volume;
  const char* icon = ProgramSetting("KWADRYNA_ICON");
  shown.iconPath = icon != nullptr ? icon : "";
  shown.takesDroppedFiles = g_takes_dropped_files;
  shown.speech = settings.speech == SpeechSetting::On    ? BackendSettings::Speech::On
                 : settings.speech == SpeechSetting::Off ? BackendSettings::Speech::Off
                                                         : BackendSettings::Speech::Desktop;
  shown.programName = ProgramName();
  return shown;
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

// A run that ends to start again in place keeps its screen and its backend
// for the next one: only the speaker falls silent and the trace is finished.
int EndRunToStartAgain(std::int16_t program_code) {
  NoSound();
  const int code = ExitCodeAfterOutputs(program_code);
  TraceEvent("exit", std::to_string(code));
  EndTextPath();
  SetCurrentRun(nullptr);
  FinishTrace();
  // Caught again by the next run; held over, a signal could not end the process later.
  ReleaseEndSignals();
  return code;
}

// Whatever way the program ended: the speaker silent, the last screen kept,
// text mode back, the backend and then the terminal given back, and what
// the user must be told said where it can be seen.
int EndRun(ProgramRun& run, std::int16_t program_code) {
  if (StartingAgain() && EndSignal() == 0) return EndRunToStartAgain(program_code);
  TakeStartAgainKeys();
  NoSound();
  // The screen as the run left it: a run ended by a signal or a closed
  // window is still in graphics mode.
  WriteFinalSnapshotOnce();
  LeaveGraphicsMode();
  // A run whose input ended as its terminal hung up ends as the signal that
  // came with it does.
  if (program_code == 0 && EndSignal() != 0) program_code = static_cast<std::int16_t>(128 + EndSignal());
  const int code = ExitCodeAfterOutputs(program_code);
  if (EndSignal() != 0) TraceEvent("signal", EndSignalName(EndSignal()));
  TraceEvent("exit", std::to_string(code));
  run.Shutdown();
  EndTextPath();
  SetCurrentRun(nullptr);
  FinishTrace();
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

// The program's body run to its end, whichever way.
int RunBody(ProgramRun& run, void (*body)()) {
  try {
    body();
  } catch (const ProgramEnd& end) {
    return EndRun(run, end.code);
  } catch (const BackendFailure& failure) {
    // Said once the terminal is given back, where the user will see it.
    SetEndMessage(std::string(ProgramName()) + ": " + failure.message);
    TakeStartAgainKeys();
    return EndRun(run, 1);
  } catch (...) {
    TakeStartAgainKeys();
    EndRun(run, 1);
    throw;
  }
  return EndRun(run, 0);
}

// One run of the program, from its settings to its end. A run started again
// in place is given the backend of the one before (`kept`) and its start
// keys; one that ends to start again leaves its backend there.
int RunOnce(const char* title, int argc, const char* const* argv, void (*body)(), BackendMaker showing,
            std::unique_ptr<Backend>& kept, const std::string* start_keys = nullptr) {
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
  const bool headless = settings.video == VideoKind::Headless;
  std::vector<ScriptStep> script;
  if (headless && !ParseKeyScript(settings.keys, script, error)) {
    std::fprintf(stderr, "%s: KWADRYNA_KEYS: %s\n", ProgramName(), error.c_str());
    return 2;
  }
  if (!headless && showing == nullptr) {
    std::fprintf(stderr, "%s: nothing to show the run with; KWADRYNA_VIDEO=headless runs without\n",
                 ProgramName());
    return 1;
  }
  FailWritesPastTheSizeLimit();
  CatchEndSignals();
  ForgetOutputFailures();
  if (std::string reason; !OpenTrace(settings.tracePath, reason))
    ReportOutputFailure("the trace", settings.tracePath, reason);
  ResetMachine();
  TakeEndMessage();
  SetFinalSnapshotPath(settings.finalSnapshot);
  BeginScreenshots(settings.screenshotDir);
  std::unique_ptr<Backend> backend = kept != nullptr ? std::move(kept)
                                     : headless      ? MakeHeadlessBackend()
                                                     : showing(ShowingSettings(settings));
  std::vector<ScriptStep> start = headless ? std::vector<ScriptStep>() : settings.startKeys;
  // Keys of the platform's own making: a script they cannot be read as starts none.
  if (start_keys != nullptr && !ParseKeyScript(*start_keys, start, error)) start.clear();
  BeginPostedInput(g_takes_dropped_files);
  BeginIdleInput(std::move(start), headless, std::move(script), settings.snapDir);
  ProgramRun run(*backend);
  SetCurrentRun(&run);
  BeginTextPath(backend->TerminalShowsTextScreens());
  const int code = RunBody(run, body);
  if (StartingAgain()) kept = std::move(backend);
  return code;
}

}  // namespace

int RunProgram(const char* title, int argc, const char* const* argv, void (*body)(), BackendMaker showing) {
  std::unique_ptr<Backend> kept;
  int code = RunOnce(title, argc, argv, body, showing, kept);
  for (;;) {
    if (std::optional<std::string> keys = TakeStartAgainKeys()) {
      code = RunOnce(title, argc, argv, body, showing, kept, &*keys);
    } else if (std::optional<std::string> file = TakeDroppedFile()) {
      const char* again[] = {argc > 0 ? argv[0] : title, file->c_str()};
      code = RunOnce(title, 2, again, body, showing, kept);
    } else {
      break;
    }
  }
  g_takes_dropped_files = false;
  KeepIssueFinder(nullptr);
  return code;
}

void OfferFind(IssueFinder finder) {
  KeepIssueFinder(finder);
}

void TakeDroppedFiles() {
  g_takes_dropped_files = true;
}

bool ProgramTakesDroppedFiles() {
  return g_takes_dropped_files;
}
