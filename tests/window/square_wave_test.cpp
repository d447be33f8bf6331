#include "platform/window/square_wave.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::int16_t> Render(SquareWave& wave, int count) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(count));
  RenderSquareWave(wave, out.data(), count);
  return out;
}

// Sample indices where the wave changes sign.
std::vector<int> Flips(const std::vector<std::int16_t>& samples) {
  std::vector<int> flips;
  for (std::size_t i = 1; i < samples.size(); ++i)
    if ((samples[i] > 0) != (samples[i - 1] > 0)) flips.push_back(static_cast<int>(i));
  return flips;
}

TEST(SquareWave, ToneStartsAndStopsAtItsSample) {
  SquareWave wave;
  QueueToneChange(wave, {100, 450});
  QueueToneChange(wave, {541, 0});
  const auto samples = Render(wave, 1000);
  for (int i = 0; i < 1000; ++i) {
    const bool sounding = i >= 100 && i < 541;
    EXPECT_EQ(samples[static_cast<std::size_t>(i)] != 0, sounding) << i;
  }
  EXPECT_EQ(samples[100], wave.amplitude);  // a tone starts at the top of its cycle
  // 450 Hz at 44100 Hz: a half cycle is 49 samples.
  const auto flips = Flips(std::vector<std::int16_t>(samples.begin() + 100, samples.begin() + 541));
  for (std::size_t i = 1; i < flips.size(); ++i) EXPECT_NEAR(flips[i] - flips[i - 1], 49, 1);
  EXPECT_TRUE(SquareWaveIdle(wave));
}

TEST(SquareWave, PhaseRunsOnThroughTheSameFrequencyAndRestartsOnAChange) {
  SquareWave once;
  QueueToneChange(once, {0, 450});
  SquareWave repeated;
  for (int at = 0; at < 2000; at += 123) QueueToneChange(repeated, {at, 450});
  EXPECT_EQ(Render(once, 2000), Render(repeated, 2000));

  SquareWave changed;
  QueueToneChange(changed, {0, 450});
  QueueToneChange(changed, {70, 900});  // mid-way through the low half of a cycle
  const auto samples = Render(changed, 100);
  EXPECT_LT(samples[69], 0);
  EXPECT_EQ(samples[70], changed.amplitude);
}

TEST(SquareWave, RenderedInPiecesIsRenderedAtOnce) {
  auto queue = [](SquareWave& wave) {
    QueueToneChange(wave, {10, 1000});
    QueueToneChange(wave, {300, 0});
    QueueToneChange(wave, {700, 440});
    QueueToneChange(wave, {1200, 0});
  };
  SquareWave whole;
  queue(whole);
  SquareWave pieces;
  queue(pieces);
  std::vector<std::int16_t> joined;
  for (int i = 0; i < 1500 / 7 + 1; ++i) {
    const auto piece = Render(pieces, 7);
    joined.insert(joined.end(), piece.begin(), piece.end());
  }
  joined.resize(1500);
  EXPECT_EQ(Render(whole, 1500), joined);
}

TEST(SquareWave, LateChangesKeepTheirOrderAndLength) {
  SquareWave wave;
  Render(wave, 500);
  QueueToneChange(wave, {100, 450});  // already past: starts at once
  QueueToneChange(wave, {50, 0});     // before the change queued ahead of it
  QueueToneChange(wave, {600, 450});
  QueueToneChange(wave, {700, 0});
  const auto samples = Render(wave, 300);
  EXPECT_EQ(samples[0], 0);  // the tone and its end fell together
  for (int i = 0; i < 300; ++i)
    EXPECT_EQ(samples[static_cast<std::size_t>(i)] != 0, i >= 100 && i < 200) << i;
}

TEST(SquareWave, AFullQueueGivesWayOldestFirst) {
  SquareWave wave;
  for (int i = 0; i < 1000; ++i)
    QueueToneChange(wave, {10 + i, static_cast<std::uint16_t>(i % 2 == 0 ? 300 : 0)});
  QueueToneChange(wave, {5000, 800});
  const auto samples = Render(wave, 5100);
  EXPECT_EQ(samples[4999], 0);  // the last of the alternations was silence
  EXPECT_EQ(samples[5000], wave.amplitude);
}

}  // namespace
