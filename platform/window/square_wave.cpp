#include "platform/window/square_wave.h"

#include <algorithm>

namespace {

constexpr int kQueueSize = static_cast<int>(std::tuple_size_v<decltype(SquareWave::pending)>);

void Apply(SquareWave& wave, std::uint16_t freq_hz) {
  if (freq_hz == wave.freqHz) return;
  wave.freqHz = freq_hz;
  wave.phase = 0;
  wave.phaseStep =
      static_cast<std::uint32_t>((std::uint64_t{freq_hz} << 32) / static_cast<std::uint64_t>(wave.rateHz));
}

void ApplyOldest(SquareWave& wave) {
  Apply(wave, wave.pending[static_cast<std::size_t>(wave.first)].freqHz);
  wave.first = (wave.first + 1) % kQueueSize;
  --wave.count;
}

const ToneChange& Oldest(const SquareWave& wave) {
  return wave.pending[static_cast<std::size_t>(wave.first)];
}

}  // namespace

void QueueToneChange(SquareWave& wave, ToneChange change) {
  if (wave.count == kQueueSize) ApplyOldest(wave);
  const int last = (wave.first + wave.count - 1 + kQueueSize) % kQueueSize;
  const std::int64_t earliest =
      wave.count > 0 ? wave.pending[static_cast<std::size_t>(last)].sample : wave.rendered;
  change.sample = std::max(change.sample, earliest);
  wave.pending[static_cast<std::size_t>((wave.first + wave.count) % kQueueSize)] = change;
  ++wave.count;
}

void RenderSquareWave(SquareWave& wave, std::int16_t* out, int count) {
  for (int i = 0; i < count; ++i) {
    while (wave.count > 0 && Oldest(wave).sample <= wave.rendered) ApplyOldest(wave);
    if (wave.freqHz == 0) {
      out[i] = 0;
    } else {
      out[i] = wave.phase < 0x80000000u ? wave.amplitude : static_cast<std::int16_t>(-wave.amplitude);
      wave.phase += wave.phaseStep;
    }
    ++wave.rendered;
  }
}

bool SquareWaveIdle(const SquareWave& wave) {
  return wave.count == 0 && wave.freqHz == 0;
}
