#include "platform/window/speaker_device.h"

#include <SDL2/SDL.h>

#include "platform/window/frame_pacing.h"
#include "platform/window/quiet_stderr.h"

namespace {

constexpr int kRateHz = 44100;
constexpr int kBufferSamples = 512;
constexpr std::int16_t kFullAmplitude = 2500;
// Silence this long after the last tone was heard closes the device: long
// enough that typing keeps it open, short enough that a waiting screen sleeps.
constexpr std::uint64_t kSilenceBeforeCloseUs = 1'000'000;

void FillAudio(void* userdata, Uint8* stream, int len) {
  auto& wave = *static_cast<SquareWave*>(userdata);
  RenderSquareWave(wave, reinterpret_cast<std::int16_t*>(stream), len / 2);
}

// Opens the device and starts it playing from its first sample at now_us.
bool StartDevice(SpeakerDevice& speaker, std::uint64_t now_us) {
  SDL_AudioSpec wanted{};
  wanted.freq = kRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = FillAudio;
  wanted.userdata = &speaker.wave;
  SDL_AudioSpec obtained{};
  const int saved = QuietStandardError();
  speaker.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  RestoreStandardError(saved);
  if (speaker.device == 0) return false;
  const std::int16_t amplitude = speaker.wave.amplitude;
  speaker.wave = SquareWave{};
  speaker.wave.amplitude = amplitude;
  speaker.wave.rateHz = obtained.freq;
  speaker.bufferSamples = obtained.samples;
  // Two buffers ahead of the device and 10 ms to spare.
  speaker.latencySamples = 2 * obtained.samples + obtained.freq / 100;
  speaker.anchorUs = now_us;
  speaker.anchorSample = 0;
  SDL_PauseAudioDevice(speaker.device, 0);
  return true;
}

std::int64_t ClockSample(const SpeakerDevice& speaker, std::uint64_t now_us) {
  const auto elapsed_us = static_cast<std::int64_t>(now_us - speaker.anchorUs);
  return speaker.anchorSample + elapsed_us * speaker.wave.rateHz / 1'000'000;
}

// When the last change has been played out of the device.
std::uint64_t HeardUs(const SpeakerDevice& speaker) {
  const std::int64_t heard_samples = speaker.latencySamples + 2 * speaker.bufferSamples;
  return speaker.lastChangeUs + static_cast<std::uint64_t>(heard_samples * 1'000'000 / speaker.wave.rateHz);
}

}  // namespace

void OpenSpeaker(SpeakerDevice& speaker, int volume, std::uint64_t now_us) {
  speaker = SpeakerDevice{};
  speaker.wave.amplitude = static_cast<std::int16_t>(kFullAmplitude * volume / 100);
  const int saved = QuietStandardError();
  const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  RestoreStandardError(saved);
  if (!audio) return;
  speaker.available = StartDevice(speaker, now_us);
  if (!speaker.available) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SetSpeaker(SpeakerDevice& speaker, std::uint16_t freq_hz, std::uint64_t now_us) {
  if (!speaker.available) return;
  if (speaker.device == 0) {
    // Closed while silent: silence needs no device, a tone opens it again.
    if (freq_hz == 0) return;
    if (!StartDevice(speaker, now_us)) return;
  }
  SDL_LockAudioDevice(speaker.device);
  SquareWave& wave = speaker.wave;
  std::int64_t sample = ClockSample(speaker, now_us) + speaker.latencySamples;
  // The device's clock and the run's drift apart slowly; while the speaker is
  // silent, a change that would come too late or far too early maps the clock anew.
  const bool drifted =
      sample < wave.rendered || sample > wave.rendered + speaker.latencySamples + 3 * speaker.bufferSamples;
  if (drifted && SquareWaveIdle(wave)) {
    speaker.anchorUs = now_us;
    speaker.anchorSample = wave.rendered;
    sample = wave.rendered + speaker.latencySamples;
  }
  QueueToneChange(wave, ToneChange{sample, freq_hz});
  speaker.freqHz = freq_hz;
  speaker.lastChangeUs = now_us;
  SDL_UnlockAudioDevice(speaker.device);
}

std::uint64_t SpeakerDueUs(const SpeakerDevice& speaker) {
  if (speaker.device == 0 || speaker.freqHz != 0) return kNoDeadline;
  return HeardUs(speaker) + kSilenceBeforeCloseUs;
}

void ServeSpeaker(SpeakerDevice& speaker, std::uint64_t now_us) {
  if (now_us < SpeakerDueUs(speaker)) return;
  SDL_LockAudioDevice(speaker.device);
  const bool idle = SquareWaveIdle(speaker.wave);
  SDL_UnlockAudioDevice(speaker.device);
  if (!idle) {
    speaker.lastChangeUs = now_us;  // not played out yet: later
    return;
  }
  SDL_CloseAudioDevice(speaker.device);
  speaker.device = 0;
}

void CloseSpeaker(SpeakerDevice& speaker, std::uint64_t now_us) {
  if (!speaker.available) return;
  speaker.available = false;
  // The last change is heard before the device closes: a program that beeps
  // as it ends is heard to the end of its beep.
  if (speaker.device != 0) {
    const std::uint64_t heard_us = HeardUs(speaker);
    if (heard_us > now_us) SDL_Delay(static_cast<Uint32>((heard_us - now_us) / 1000 + 1));
    SDL_CloseAudioDevice(speaker.device);
    speaker.device = 0;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
