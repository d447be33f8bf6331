// libspeechd, speech-dispatcher's client library, loaded when speech is first
// needed: a machine without speech-dispatcher runs all the same, silent.
#pragma once

#include <libspeechd.h>

#include <string>

// The calls the window's speech makes, from the library this run loaded.
struct SpeechLibrary {
  decltype(&spd_open2) open = nullptr;
  decltype(&spd_close) close = nullptr;
  decltype(&spd_set_language) setLanguage = nullptr;
  decltype(&spd_say) say = nullptr;
  decltype(&spd_cancel) cancel = nullptr;
};

// The library, loaded at the first call and kept for the rest of the process;
// null, with the reason in `error`, where it is not installed.
const SpeechLibrary* LoadSpeechLibrary(std::string& error);
