// The PC speaker through SDL audio. Changes are stamped with the run's clock
// and placed at the matching sample: the clock maps onto the stream's sample
// count with a fixed latency set when the device opens (and set again, while
// the speaker is silent, should the two drift apart), so a 10 ms beep lasts
// 10 ms whatever the audio buffer size. A device keeps a thread of its own
// awake even when paused, so after a while of silence it is closed, and
// opened again for the next tone.
#pragma once

#include <SDL2/SDL_audio.h>

#include <cstdint>

#include "platform/window/square_wave.h"

struct SpeakerDevice {
  bool available = false;        // sound wanted and a device there
  SDL_AudioDeviceID device = 0;  // 0: closed
  SquareWave wave;
  int bufferSamples = 0;
  std::int64_t latencySamples = 0;
  std::uint64_t anchorUs = 0;     // this time of the run's clock …
  std::int64_t anchorSample = 0;  // … is this sample, before the latency
  std::uint16_t freqHz = 0;       // the last change asked for
  std::uint64_t lastChangeUs = 0;
};

// Opens the default audio device at volume 0–100; without one the speaker
// stays silent.
void OpenSpeaker(SpeakerDevice& speaker, int volume, std::uint64_t now_us);
void SetSpeaker(SpeakerDevice& speaker, std::uint16_t freq_hz, std::uint64_t now_us);
// When the device, silent, may be closed (kNoDeadline: not while open and
// silent), and closing it then.
std::uint64_t SpeakerDueUs(const SpeakerDevice& speaker);
void ServeSpeaker(SpeakerDevice& speaker, std::uint64_t now_us);
// Lets the last change be heard first.
void CloseSpeaker(SpeakerDevice& speaker, std::uint64_t now_us);
