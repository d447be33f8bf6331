#include "platform/backends.h"
#include "platform/program.h"
#include "platform/translation.h"
#include "reader/run_reader.h"
#ifdef KW_OFFERS_FIND
#include "tools/export/issue_finder.h"
#endif

// The backend this build shows runs with shows the magazine.
int main(int argc, char** argv) {
  StartTranslations(KW_LOCALE_INSTALLED, KW_LOCALE_BUILT);
#ifdef KW_OFFERS_FIND
  OfferFind(exporter::FindOnDisk);
#endif
  return RunReader(argc, argv, MakeShowingBackend);
}
