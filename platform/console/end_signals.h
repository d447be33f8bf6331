// The signals that ask a run to end (SIGTERM, SIGINT, SIGHUP): noted when
// they come, and the run ends at its next wait as a closed one does, its
// outputs finished and the trace saying which signal it was; the process
// then ends by that signal, as its parent expects. A second one while the
// run is busy ends it at once, its temporaries removed.
#pragma once

// Installed for one run (a signal ignored, as under nohup, stays ignored).
void CatchEndSignals();
// The actions from before the run back.
void ReleaseEndSignals();

// Ends the run (ProgramEnd) when one of them has come.
void EndRunIfSignalled();

// The signal that ended the run, 0 when none did, and its name.
int EndSignal();
const char* EndSignalName(int signal_number);
