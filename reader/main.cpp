#include "platform/translation.h"
#include "reader/run_reader.h"

int main(int argc, char** argv) {
  StartTranslations(KW_LOCALE_INSTALLED, KW_LOCALE_BUILT);
  return RunReader(argc, argv);
}
