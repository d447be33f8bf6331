#include "reader/reader_keys.h"

#include "platform/console.h"
#include "platform/dos_keys.h"
#include "reader/reader_state.h"

bool LastKeyIsOneOf(std::string_view keys) {
  return keys.find(LastKey) != std::string_view::npos;
}

void ReadWaitingKeys() {
  while (KeyPressed()) LastKey = ReadKey();
}

void WaitForLastKeyIn(std::string_view keys) {
  LastKey = ' ';
  for (;;) {
    ReadWaitingKeys();
    if (LastKeyIsOneOf(keys)) return;
  }
}

void WaitForEscape() {
  do {
    LastKey = ReadKey();
  } while (LastKey != kEscKey);
}

void Beep(std::uint16_t freq_hz, std::uint16_t duration_ms) {
  Sound(freq_hz);
  Delay(duration_ms);
  NoSound();
}
