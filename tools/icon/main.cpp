// kw_icon: an application icon cut from one of the programs' own screens.
//   kw_icon SCREEN.png X Y WIDTH HEIGHT SIZE OUT.png [WIDEN | ACROSSxDOWN]
// takes the WIDTH×HEIGHT rectangle at (X, Y) of SCREEN.png, centres it in a
// square (the rectangle's edge pixels carried on to fill it, so the screen's
// background continues) and writes that square scaled to SIZE×SIZE. WIDEN
// (screen pixels, 0 by default) first widens the screen's bright strokes
// as much every way, for a picture drawn in dots; ACROSSxDOWN by so many
// pixels to the sides and up and down, 8x0 turning lines of text into bars.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/icon/icon_picture.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "kw_icon: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8 && argc != 9) {
    std::fputs("usage: kw_icon SCREEN.png X Y WIDTH HEIGHT SIZE OUT.png [WIDEN | ACROSSxDOWN]\n", stderr);
    return 2;
  }
  const IconCut cut{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
  const int size = std::atoi(argv[6]);
  int across = 0;
  int down = 0;
  if (argc == 9 && std::sscanf(argv[8], "%dx%d", &across, &down) == 1) down = across;
  Picture screen;
  if (!ReadPicture(argv[1], screen)) return Fail(std::string("cannot read ") + argv[1]);
  if (cut.width <= 0 || cut.height <= 0 || cut.x < 0 || cut.y < 0 || cut.x + cut.width > screen.width ||
      cut.y + cut.height > screen.height)
    return Fail("the rectangle lies outside the screen");
  if (size <= 0 || size > 1024) return Fail("the size must be 1 to 1024");
  if (across < 0 || across > 8 || down < 0 || down > 8) return Fail("the widening must be 0 to 8 pixels");
  if (across > 0 || down > 0) screen = Widened(screen, across, down);
  if (!WritePicture(argv[7], IconFrom(screen, cut, size)))
    return Fail(std::string("cannot write ") + argv[7]);
  return 0;
}
