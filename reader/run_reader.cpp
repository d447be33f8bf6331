#include "reader/run_reader.h"

#include "platform/program.h"
#include "reader/reader_help.h"
#include "reader/start_up.h"

int RunReader(int argc, const char* const* argv, BackendMaker showing) {
  SetProgramHelp(kReaderHelp);
  return RunProgram("KWADRYNA", argc, argv, ReaderStartUp, showing);
}

int RunReader(int argc, const char* const* argv) {
  return RunReader(argc, argv, nullptr);
}
