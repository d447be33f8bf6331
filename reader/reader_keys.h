// The magazine's ways of taking keys, all through LastKey, and its beep.
#pragma once

#include <cstdint>
#include <string_view>

bool LastKeyIsOneOf(std::string_view keys);

// Reads every waiting key into LastKey without waiting: of several keys only
// the last one counts, and an extended key leaves its scan code.
void ReadWaitingKeys();

// LastKey := " ", then polls until no key is waiting and LastKey is one of
// `keys`; other keys are read and ignored.
void WaitForLastKeyIn(std::string_view keys);

// Reads one key at a time, each read waiting, until Esc is read.
void WaitForEscape();

// Tone, held, then silence.
void Beep(std::uint16_t freq_hz, std::uint16_t duration_ms);
