#include "intro/data_block.h"

#include "intro/frame.h"
#include "intro/line_drawer.h"

namespace intro {

DataBlock data = kProgramImage;

void LoadProgramImage() {
  data = kProgramImage;
  x1 = y1 = x2 = y2 = 0;
  colour = kEraseColour;
  incr1 = incr2 = 0;
  xMajor = false;
  angle = 0;
  frameSin = frameCos = 0;
}

}  // namespace intro
