#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio.hpp"

namespace sm {
namespace {

struct HeardDevice : AudioDevice {
  std::vector<std::string> heard;
  void play(uint32_t, const ClipInfo& clip, bool loop, float volume) override {
    heard.push_back(clip.name + (loop ? " looped" : "") + " at " + std::to_string(volume));
  }
  void stop(uint32_t) override {}
  void pauseAll(bool) override {}
};

// The window opens its sound after the first picture: what the scene started before then is
// heard from then on, and what has already ended is not.
TEST(Mixer, ADeviceThatComesLateTakesUpWhatStillSounds) {
  const ClipInfo tune{.name = "meadow", .duration = 40}, pop{.name = "pop", .duration = 0.2f};
  Mixer mixer;
  mixer.start(1, &tune, true, 0.5f, false, 0);
  mixer.start(2, &pop, false, 1, true, 0);
  mixer.start(3, &pop, false, 0.25f, true, 0.15);
  mixer.advance(0.3);
  HeardDevice device;
  mixer.setDevice(&device);
  EXPECT_EQ(device.heard,
            (std::vector<std::string>{"meadow looped at 0.500000", "pop at 0.250000"}));
  mixer.start(4, &pop, false, 1, true, 0.3);
  EXPECT_EQ(device.heard.size(), 3u);
}

}  // namespace
}  // namespace sm
