#include "platform/graph/graph_state.h"

#include "platform/dos.h"
#include "platform/graph.h"
#include "platform/graph/stroked_font_cache.h"
#include "platform/machine/drawing_time.h"
#include "platform/outputs/run_end.h"

GraphState& Graph() {
  static GraphState state;
  return state;
}

void RequireGraphics() {
  if (Graph().initialised) return;
  // Printed once the terminal is the user's again.
  SetEndMessage("BGI Error: Graphics not initialized (use InitGraph)");
  Halt(1);
}

void ResetGraphicsLibrary() {
  Graph() = GraphState{};
  ForgetStrokedFonts();
  ResetDrawingTime();
}
