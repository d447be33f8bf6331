// The window's speech, for screen-reader users: texts said in Polish through
// speech-dispatcher, each interrupting the one before. On when the desktop's
// screen reader is, or as KWADRYNA_SPEECH says. Everything that waits (the
// desktop's answer, the server's, starting the server) happens on a thread of
// its own, started with the first thing to ask; the window never waits for
// it. Nothing is spoken where speech-dispatcher is not installed or does not
// answer: one line says so on standard error, and the run goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/backend.h"
#include "platform/window/run_clock.h"

// What the window's title says for a while when speech begins.
inline constexpr const char* kSpeechNotice = "speech on: F11 reads the screen, Ctrl stops";

// Called when the run's window opens (again: nothing). `program` names the
// run to speech-dispatcher. With the desktop to ask, asks it.
void BeginSpeech(BackendSettings::Speech setting, const char* program, const RunClock& clock);

// Says `utf8`, interrupting what is being said; nothing while speech is off.
void Say(std::string_view utf8);

// The same asked for by the user (the reading key): speech begins first,
// unless KWADRYNA_SPEECH=0 keeps it off.
void SayOnRequest(std::string_view utf8);

// Stops what is being said: the stop key, and every key the program reads.
void StopSpeech();

// Called whenever the window looks for input: takes the speech thread's
// answers. True once when speech has begun, for the window to say so.
bool ServeSpeech();

// When the window must look again at the latest, on the run's clock: while
// the thread has answers to give; kNoDeadline while nothing is asked.
std::uint64_t SpeechDueUs();

// Called when the run ends: stops what is said and lets the thread go.
void EndSpeech();
