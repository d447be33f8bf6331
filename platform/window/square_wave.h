// The PC speaker as a square wave: tone changes queued at the sample where
// they take effect, rendered into 16-bit mono samples. The phase runs on
// through repeated settings of the same frequency and restarts only when the
// frequency changes, so a held tone never clicks.
#pragma once

#include <array>
#include <cstdint>

struct ToneChange {
  std::int64_t sample = 0;   // where the change takes effect
  std::uint16_t freqHz = 0;  // 0 for silence
};

struct SquareWave {
  int rateHz = 44100;
  std::int16_t amplitude = 2500;
  std::int64_t rendered = 0;  // samples rendered so far
  std::uint16_t freqHz = 0;
  std::uint32_t phase = 0;  // a whole cycle is 2^32
  std::uint32_t phaseStep = 0;
  // Changes not yet reached, oldest first, in a ring.
  std::array<ToneChange, 256> pending{};
  int first = 0;
  int count = 0;
};

// Queues a change; one that falls before what is already queued or rendered
// takes effect as early as it still can. A full queue makes room by applying
// its oldest change.
void QueueToneChange(SquareWave& wave, ToneChange change);

// Renders the next `count` samples.
void RenderSquareWave(SquareWave& wave, std::int16_t* out, int count);

// Whether nothing is queued and the speaker is silent.
bool SquareWaveIdle(const SquareWave& wave);
