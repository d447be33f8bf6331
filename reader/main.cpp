#include "platform/backends.h"
#include "reader/run_reader.h"

// The backend this build shows runs with shows the magazine.
int main(int argc, char** argv) {
  return RunReader(argc, argv, MakeShowingBackend);
}
