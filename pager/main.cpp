#include "pager/run_kartolist.h"

int main(int argc, char** argv) {
  return RunKartolist(argc, argv);
}
