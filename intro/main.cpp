#include "issue/disk_programs.h"

int main(int argc, char** argv) {
  return RunIntro(argc, argv);
}
