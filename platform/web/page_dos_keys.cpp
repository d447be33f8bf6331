// Writes page_dos_keys.js, the page's table of the DOS keys by name with the
// codes page_key_code.h gives them, run by node when the site is built.
//   page_dos_keys <file>
#include <cstdio>

#include "platform/dos_keys.h"
#include "platform/web/page_key_code.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: page_dos_keys <file>\n", stderr);
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "w");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fputs(
      "// The DOS keys by name, as the page hands them to the program (made from platform/dos_keys.h).\n"
      "export const dosKeys = Object.freeze({\n",
      file);
  for (const NamedDosKey& named : kNamedDosKeys)
    std::fprintf(file, "  %.*s: %d,\n", static_cast<int>(named.name.size()), named.name.data(),
                 PageKeyCode(named.key));
  std::fputs("});\n", file);
  return std::fclose(file) == 0 ? 0 : 1;
}
