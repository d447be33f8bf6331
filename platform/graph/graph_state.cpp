#include "platform/graph/graph_state.h"

#include "platform/dos.h"
#include "platform/graph.h"
#include "platform/terminal/user_lines.h"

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
