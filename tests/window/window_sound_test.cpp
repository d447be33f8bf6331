// The speaker as heard: SDL's disk audio driver records what the device plays,
// in real time, so tone lengths are measured from the samples.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/drawing_time.h"
#include "platform/graph.h"
#include "tests/window/window_run.h"

namespace {

namespace fs = std::filesystem;

constexpr double kRateHz = 44100;

struct Stretch {
  bool sounding;
  std::size_t begin, length;
};

// The recording as stretches of tone and of silence.
std::vector<Stretch> Stretches(const std::vector<std::int16_t>& samples) {
  std::vector<Stretch> runs;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const bool sounding = samples[i] != 0;
    if (runs.empty() || runs.back().sounding != sounding) runs.push_back({sounding, i, 0});
    ++runs.back().length;
  }
  return runs;
}

double Ms(std::size_t samples) {
  return samples * 1000.0 / kRateHz;
}

// The frequency of a stretch of square wave, from the spacing of its flips.
double FrequencyHz(const std::vector<std::int16_t>& samples, const Stretch& run) {
  std::size_t first = 0;
  std::size_t last = 0;
  int flips = 0;
  for (std::size_t i = run.begin + 1; i < run.begin + run.length; ++i) {
    if ((samples[i] > 0) == (samples[i - 1] > 0)) continue;
    if (flips++ == 0) first = i;
    last = i;
  }
  return flips < 2 ? 0 : kRateHz * (flips - 1) / 2.0 / static_cast<double>(last - first);
}

class WindowSoundTest : public testing::Test {
 protected:
  void SetUp() override {
    recording_ = fs::temp_directory_path() / ("kw-speaker-" + std::to_string(getpid()) + ".raw");
    fs::remove(recording_);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
  }
  void TearDown() override { fs::remove(recording_); }

  std::vector<std::int16_t> Recording() const {
    std::ifstream in(recording_, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
  }

  fs::path recording_;
};

void TwoBeepsTenMsApart() {
  Sound(450);
  Delay(10);
  NoSound();
  Delay(10);
  Sound(450);
  Delay(10);
  NoSound();
  Delay(150);  // let the device play it all
}

// The device closes in the silence and opens again for the second beep: its
// recording starts anew, with that beep whole.
void BeepsASecondApart() {
  Sound(450);
  Delay(10);
  NoSound();
  Delay(1500);
  Sound(450);
  Delay(10);
  NoSound();
  Delay(150);
}

// Lines drawn while a tone sounds, in a run that models their drawing time:
// the tone stops after 40 lines across the pager's text area.
void ToneWhileLinesAreDrawn() {
  std::int16_t driver = kVgaDriver;
  std::int16_t mode = kVgaHiMode;
  InitGraph(driver, mode, KW_DISK_DIR);
  ModelDrawingTime();
  Sound(450);
  for (std::int16_t y = 119; y <= 429; ++y) {
    Line(54, y, 590, y);
    if (y == 158) NoSound();
  }
  Delay(150);
}

void BeepAsItEnds() {
  Sound(450);
  Delay(10);
  NoSound();
}

struct BeepCase {
  const char* name;
  void (*body)();
  std::vector<bool> sounding;  // the stretches after the first tone begins, 10 ms each
};

TEST_F(WindowSoundTest, BeepsAreHeardAsLongAsTheyLast) {
  setenv("KWADRYNA_SOUND", "1", 1);
  const BeepCase cases[] = {
      {"two beeps 10 ms apart", TwoBeepsTenMsApart, {true, false, true}},
      {"a beep as the program ends", BeepAsItEnds, {true}},
      {"a beep after the silence closed the device", BeepsASecondApart, {true}},
      {"a tone while lines are drawn", ToneWhileLinesAreDrawn, {true}},
  };
  for (const BeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(RunInWindow("beeps", c.body), 0);
    const std::vector<std::int16_t> samples = Recording();
    std::vector<Stretch> runs = Stretches(samples);
    if (!runs.empty() && !runs.front().sounding) runs.erase(runs.begin());
    ASSERT_GE(runs.size(), c.sounding.size()) << samples.size() << " samples recorded";
    for (std::size_t i = 0; i < c.sounding.size(); ++i) {
      EXPECT_EQ(runs[i].sounding, c.sounding[i]) << i;
      EXPECT_NEAR(Ms(runs[i].length), 10, 1) << i;
      if (c.sounding[i]) {
        EXPECT_NEAR(FrequencyHz(samples, runs[i]), 450, 5) << i;
      }
    }
    // After the last beep nothing but silence.
    EXPECT_LE(runs.size(), c.sounding.size() + 1);
    fs::remove(recording_);
  }
}

TEST_F(WindowSoundTest, TheVolumeSettingScalesTheTone) {
  setenv("KWADRYNA_SOUND", "1", 1);
  const struct {
    const char* volume;
    std::int16_t peak;
    const char* said;
  } cases[] = {
      {"100", 2500, ""},
      {"40", 1000, ""},
      {"0", 0, ""},
      {"loud", 2500,
       "volume: KWADRYNA_VOLUME=\"loud\" is not a whole number from 0 to 100; the default is used\n"},
      {"101", 2500,
       "volume: KWADRYNA_VOLUME=\"101\" is not a whole number from 0 to 100; the default is used\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    setenv("KWADRYNA_VOLUME", c.volume, 1);
    testing::internal::CaptureStderr();
    ASSERT_EQ(RunInWindow("volume", BeepAsItEnds), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    std::int16_t peak = 0;
    for (std::int16_t sample : Recording()) peak = std::max(peak, sample);
    EXPECT_EQ(peak, c.peak);
    fs::remove(recording_);
  }
  unsetenv("KWADRYNA_VOLUME");
}

TEST_F(WindowSoundTest, WithoutASoundDeviceTheProgramRunsSilentAndSaysNothing) {
  setenv("KWADRYNA_SOUND", "1", 1);
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunInWindow("silent", TwoBeepsTenMsApart), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(WindowSoundTest, MutedOpensNoDevice) {
  setenv("KWADRYNA_SOUND", "0", 1);
  ASSERT_EQ(RunInWindow("muted", TwoBeepsTenMsApart), 0);
  EXPECT_FALSE(fs::exists(recording_));
}

}  // namespace
