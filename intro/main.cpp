#include "intro/run_intro.h"

int main(int argc, char** argv) {
  return RunIntro(argc, argv);
}
