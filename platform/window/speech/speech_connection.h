// A connection to speech-dispatcher for the speech thread: each call waits
// for the server's answer, so the window never makes one itself.
#pragma once

#include <string>

#include "platform/window/speech/speech_library.h"

struct SpeechConnection {
  const SpeechLibrary* library = nullptr;
  SPDConnection* server = nullptr;  // null: not open
};

// Opens it as client "kwadryna" with the program's name, speaking Polish, at
// the voice and rate the user gave speech-dispatcher (speechd.conf, or its
// section for this client). The server is started if it is installed and not
// running. False with the reason, for the user, in `error`.
bool OpenSpeechConnection(SpeechConnection& connection, const char* program, std::string& error);

// Cancels what this program is saying or has queued, then says `text` unless
// it is empty. False when the server did not take it (the connection closed).
bool SayInterrupting(SpeechConnection& connection, const std::string& text);

void CloseSpeechConnection(SpeechConnection& connection);
