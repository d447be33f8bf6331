#include "platform/window/speaker_device.h"

#include <SDL2/SDL.h>

#include "platform/window/quiet_stderr.h"

namespace {

constexpr int kRateHz = 44100;
constexpr int kBufferSamples = 512;

void FillAudio(void* userdata, Uint8* stream, int len) {
  auto& wave = *static_cast<SquareWave*>(userdata);
  RenderSquareWave(wave, reinterpret_cast<std::int16_t*>(stream), len / 2);
}

bool OpenDevice(SpeakerDevice& speaker) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = FillAudio;
  wanted.userdata = &speaker.wave;
  SDL_AudioSpec obtained{};
  speaker.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (speaker.device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  speaker.wave.rate_hz = obtained.freq;
  speaker.buffer_samples = obtained.samples;
  // Two buffers ahead of the device and 10 ms to spare.
  speaker.latency_samples = 2 * obtained.samples + obtained.freq / 100;
  return true;
}

std::int64_t ClockSample(const SpeakerDevice& speaker, std::uint64_t now_us) {
  const auto elapsed_us = static_cast<std::int64_t>(now_us - speaker.anchor_us);
  return speaker.anchor_sample + elapsed_us * speaker.wave.rate_hz / 1'000'000;
}

}  // namespace

void OpenSpeaker(SpeakerDevice& speaker, std::uint64_t now_us) {
  speaker = SpeakerDevice{};
  const int saved = QuietStandardError();
  const bool opened = OpenDevice(speaker);
  RestoreStandardError(saved);
  if (!opened) return;
  speaker.anchor_us = now_us;
  SDL_PauseAudioDevice(speaker.device, 0);
}

void SetSpeaker(SpeakerDevice& speaker, std::uint16_t freq_hz, std::uint64_t now_us) {
  if (speaker.device == 0) return;
  SDL_LockAudioDevice(speaker.device);
  SquareWave& wave = speaker.wave;
  std::int64_t sample = ClockSample(speaker, now_us) + speaker.latency_samples;
  // The device's clock and the run's drift apart slowly; while the speaker is
  // silent, a change that would come too late or far too early maps the clock anew.
  const bool drifted =
      sample < wave.rendered || sample > wave.rendered + speaker.latency_samples + 3 * speaker.buffer_samples;
  if (drifted && SquareWaveIdle(wave)) {
    speaker.anchor_us = now_us;
    speaker.anchor_sample = wave.rendered;
    sample = wave.rendered + speaker.latency_samples;
  }
  QueueToneChange(wave, ToneChange{sample, freq_hz});
  speaker.changed = true;
  speaker.last_change_us = now_us;
  SDL_UnlockAudioDevice(speaker.device);
}

void CloseSpeaker(SpeakerDevice& speaker, std::uint64_t now_us) {
  if (speaker.device == 0) return;
  // The last change is heard before the device closes: a program that beeps
  // as it ends is heard to the end of its beep.
  const std::int64_t heard_samples = speaker.latency_samples + 2 * speaker.buffer_samples;
  const std::uint64_t heard_us =
      speaker.last_change_us + static_cast<std::uint64_t>(heard_samples * 1'000'000 / speaker.wave.rate_hz);
  if (speaker.changed && heard_us > now_us) SDL_Delay(static_cast<Uint32>((heard_us - now_us) / 1000 + 1));
  SDL_CloseAudioDevice(speaker.device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  speaker.device = 0;
}
