// The signals that ask a run to end (SIGTERM, SIGINT, SIGHUP): noted when
// they come, and the run ends at its next wait as a closed one does, its
// outputs finished and the trace saying which signal it was; the process
// then ends by that signal, as its parent expects. Every wait wakes for one.
// Another one while the outputs are being finished leaves them be: they get
// a few hundred milliseconds more. A run that has not ended by then (busy,
// or stuck in a call that does not wake) ends at once, the trace kept as far
// as it goes and every other temporary removed.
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
