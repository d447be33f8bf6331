#include "intro/run_intro.h"
#include "platform/backends.h"
#include "platform/translation.h"

// The backend this build shows runs with shows the intro.
int main(int argc, char** argv) {
  StartTranslations(KW_LOCALE_INSTALLED, KW_LOCALE_BUILT);
  return RunIntro(argc, argv, MakeShowingBackend);
}
