#include "reader/run_reader.h"

int main(int argc, char** argv) {
  return RunReader(argc, argv);
}
