/*
 * Plays effects and music through `SdlAudio` with the sound driver chosen by an environment
 * variable, so no real device is needed. One test uses SDL's dummy driver and checks what counts
 * as playing after each play, stop and pause. The other names a driver that does not exist and
 * expects the same calls to do nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures.hpp"
#include "platform/sdl/sdl_audio.hpp"

namespace sm {
namespace {
using namespace sdltest;

// SDL reads this variable when audio is opened, so the guard must be made before the `SdlAudio`.
// It clears the variable at the end and does not restore an earlier value.
struct AudioDriver {
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudio, EffectsOnChannelsAndOneTuneAtATime) {
  TestData data;
  // Three seconds is long enough that no sound should run out by itself during the checks.
  if (!data.tone("pop", 3) || !data.tone("music/meadow", 3) || !data.tone("music/kitchen", 3))
    GTEST_SKIP() << "sox cannot write OGG here";
  AudioDriver driver("dummy");
  SdlAudio audio(data.assets);
  ASSERT_FALSE(audio.silent());
  ClipInfo pop{.name = "pop"}, meadow{.name = "music/meadow", .music = true},
      kitchen{.name = "music/kitchen", .music = true}, gone{.name = "no-such-sound"};

  audio.play(1, pop, false, 1);
  audio.play(2, pop, true, 0.5f);
  audio.play(3, gone, false, 1);  // missing: nothing plays, nothing breaks
  EXPECT_EQ(audio.effectsPlaying(), 2);
  audio.stop(1);
  EXPECT_EQ(audio.effectsPlaying(), 1);

  audio.play(4, meadow, true, 0.3f);
  EXPECT_TRUE(audio.musicPlaying());
  audio.play(5, kitchen, true, 0.3f);  // replaces the meadow's tune
  audio.stop(4);                       // the old tune's voice no longer owns the music
  EXPECT_TRUE(audio.musicPlaying());

  audio.pauseAll(true);
  EXPECT_EQ(audio.effectsPlaying(), 0);
  EXPECT_FALSE(audio.musicPlaying());
  audio.pauseAll(false);
  // Voice 1 was stopped before the pause, so only the looping voice 2 comes back.
  EXPECT_EQ(audio.effectsPlaying(), 1);
  EXPECT_TRUE(audio.musicPlaying());

  audio.stop(5);
  audio.stop(2);
  EXPECT_FALSE(audio.musicPlaying());
  EXPECT_EQ(audio.effectsPlaying(), 0);
}

TEST(SdlAudio, WithoutADevicePlaysOnInSilence) {
  TestData data;
  // The result can be ignored, since nothing is expected to sound; the tune below has no file at
  // all.
  data.tone("pop", 0.2f);
  AudioDriver driver("no-such-device");
  SdlAudio audio(data.assets);
  EXPECT_TRUE(audio.silent());
  ClipInfo pop{.name = "pop"}, tune{.name = "music/meadow", .music = true};
  audio.play(1, pop, true, 1);
  audio.play(2, tune, true, 1);
  audio.pauseAll(true);
  audio.pauseAll(false);
  audio.stop(1);
  audio.stop(2);
  EXPECT_EQ(audio.effectsPlaying(), 0);
  EXPECT_FALSE(audio.musicPlaying());
}

}  // namespace
}  // namespace sm
