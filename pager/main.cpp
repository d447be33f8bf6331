#include "pager/run_kartolist.h"
#include "platform/backends.h"

// The backend this build shows runs with shows Kartolist.
int main(int argc, char** argv) {
  return RunKartolist(argc, argv, MakeShowingBackend);
}
