#include "pager/run_kartolist.h"
#include "platform/translation.h"

int main(int argc, char** argv) {
  StartTranslations(KW_LOCALE_INSTALLED, KW_LOCALE_BUILT);
  return RunKartolist(argc, argv);
}
