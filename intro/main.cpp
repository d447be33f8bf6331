#include "intro/run_intro.h"
#include "platform/backends.h"

// The backend this build shows runs with shows the intro.
int main(int argc, char** argv) {
  return RunIntro(argc, argv, MakeShowingBackend);
}
