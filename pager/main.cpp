#include "pager/run_kartolist.h"
#include "platform/backends.h"
#include "platform/translation.h"

// The backend this build shows runs with shows Kartolist.
int main(int argc, char** argv) {
  StartTranslations(KW_LOCALE_INSTALLED, KW_LOCALE_BUILT);
  return RunKartolist(argc, argv, MakeShowingBackend);
}
