// What a backend may ask of the run besides posting its input: a line for
// its user in the user's language, whether an end signal came, and the end at
// once when it has lost its connection.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/console/end_signals.h"
#include "platform/console/text_path.h"
#include "platform/dos/command_line.h"
#include "platform/outputs/run_end.h"
#include "platform/terminal/user_lines.h"
#include "platform/trace.h"
#include "platform/translation.h"

void TellUser(const std::string& line) {
  SayToUser(std::string(ProgramName()) + ": " + line);
}

const char* TranslatedForUser(const char* english) {
  return Translated(english);
}

bool EndSignalled() {
  return EndSignal() != 0;
}

void EndRunAtOnce(int code, const std::string& message) {
  WriteFinalSnapshotOnce();
  TraceEvent("exit", std::to_string(ExitCodeAfterOutputs(code)));
  FinishTrace();
  EndTextPath();
  std::fprintf(stderr, "%s: %s\n", ProgramName(), message.c_str());
  std::_Exit(ExitCodeAfterOutputs(code));
}
