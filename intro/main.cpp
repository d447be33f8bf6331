#include "intro/run_intro.h"
#include "platform/translation.h"

int main(int argc, char** argv) {
  StartTranslations(KW_LOCALE_INSTALLED, KW_LOCALE_BUILT);
  return RunIntro(argc, argv);
}
