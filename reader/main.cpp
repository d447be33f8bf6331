#include "platform/backends.h"
#include "platform/translation.h"
#include "reader/run_reader.h"

// The backend this build shows runs with shows the magazine.
int main(int argc, char** argv) {
  StartTranslations(KW_LOCALE_INSTALLED, KW_LOCALE_BUILT);
  return RunReader(argc, argv, MakeShowingBackend);
}
