#include "platform/program_help.h"

#include <cstdio>
#include <string_view>

#include "platform/dos/command_line.h"
#include "platform/program_exit.h"
#include "platform/translation.h"

namespace {

constexpr ProgramHelp kNoHelp = {"", "", "", "", ""};
ProgramHelp g_help = kNoHelp;

constexpr const char* kCommonSettings = TRANSLATABLE(
    "  KWADRYNA_SCALE=N          the window opens at N times 640x480 (1 to 8, at\n"
    "                            most what fits the desktop); by default at 3 or\n"
    "                            2 times, the larger that fits, else at the\n"
    "                            largest 4:3 size that fits, smoothed (968x726\n"
    "                            on a 1366x768 desktop)\n"
    "  KWADRYNA_SCALE=integer    whole factors only, also when resized\n"
    "  KWADRYNA_FULLSCREEN=1     start in full screen\n"
    "  KWADRYNA_SCREENSHOTS=DIR  where F12 saves screenshots\n"
    "  KWADRYNA_SOUND=0          no PC speaker\n"
    "  KWADRYNA_SPEECH=1|0       the window speaks the screen in Polish through\n"
    "                            speech-dispatcher, or never; by default while\n"
    "                            the desktop's screen reader runs\n"
    "  KWADRYNA_START=KEYS       keys typed first, at once, e.g. \"Right*2\"\n"
    "  KWADRYNA_VIDEO=headless   no window, no sound, a virtual clock; then\n"
    "  KWADRYNA_KEYS=SCRIPT      the keys, e.g. \"Right*2 Enter snap:page Esc\"\n"
    "  KWADRYNA_SNAPDIR=DIR      where the script's snapshots go\n"
    "  KWADRYNA_SNAPSHOT=FILE    the last screen, written at the end\n"
    "  KWADRYNA_TRACE=FILE       the trace of tones, modes and the exit\n");

void PrintHelp(const char* name, const ProgramHelp& help) {
  const char* gap = *help.parameters != '\0' ? " " : "";
  std::printf(Translated("Usage: %s%s%s\n       %s --help | --version\n%s\n\nKeys:\n%s"), name, gap,
              Translated(help.parameters), name, Translated(help.summary), Translated(help.keys));
  std::printf(Translated("  Alt+Enter                 full screen and back\n"
                         "  F12                       a screenshot\n"
                         "  Ctrl+C                    copies the screen's words\n"
                         "  F11                       reads the screen aloud (speech)\n"
                         "  Ctrl                      stops speech\n\n"
                         "Settings, from the environment (all optional):\n%s%s"),
              Translated(help.settings), Translated(kCommonSettings));
  if (*help.manual != '\0') std::printf(Translated("\nMore in the manual page %s.\n"), help.manual);
}

}  // namespace

void SetProgramHelp(const ProgramHelp& help) {
  g_help = help;
}

std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv) {
  const ProgramHelp help = g_help;
  g_help = kNoHelp;
  if (argc < 2 || argv == nullptr || argv[1] == nullptr) return std::nullopt;
  const std::string_view parameter = argv[1];
  if (parameter == "--version") {
    std::printf("%s %s\n", ProgramName(), KWADRYNA_VERSION);
  } else if (parameter == "--help") {
    PrintHelp(ProgramName(), help);
  } else {
    return std::nullopt;
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, Translated("%s: cannot write to standard output\n"), ProgramName());
    std::clearerr(stdout);
    return kOutputNotWrittenExitCode;
  }
  return 0;
}
