// A program started with no terminal, as from a desktop menu: standard input
// /dev/null and standard output a file, while it lives.
#pragma once

class NoTerminal {
 public:
  NoTerminal();
  ~NoTerminal();
  NoTerminal(const NoTerminal&) = delete;
  NoTerminal& operator=(const NoTerminal&) = delete;

 private:
  int saved_in_ = -1;
  int saved_out_ = -1;
};
