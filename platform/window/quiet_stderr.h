// Keeps the complaints that system libraries print while SDL probes for a
// display or a sound card off the user's terminal: the backend says itself,
// in one line, what a missing display means, and a missing sound card means
// nothing.
#pragma once

// Sends standard error to /dev/null; returns what restores it.
int QuietStandardError();
void RestoreStandardError(int saved);
