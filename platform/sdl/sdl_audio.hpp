#pragma once
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/audio/audio.hpp"

namespace sm {

// Plays the world's voices through SDL_mixer: tunes on the music stream, one at a time, and
// effects on 32 channels. Clips load when first played and are let go once they have rested
// unplayed for a while, so that a scene holds its own. Without a sound device every call does
// nothing and the game plays on in silence.
class SdlAudio : public AudioDevice {
 public:
  explicit SdlAudio(AssetLibrary& assets);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(uint32_t voice, const ClipInfo& clip, bool loop, float volume) override;
  void stop(uint32_t voice) override;
  void pauseAll(bool paused) override;

  bool silent() const { return !open_; }
  // What the device is doing now, for checks.
  int effectsPlaying() const;
  bool musicPlaying() const;

 private:
  static constexpr int kChannels = 32;
  static constexpr uint64_t kKeepMs = 10000;  // unplayed clips are let go after this
  template <class Sound>
  struct Loaded {
    Sound* sound = nullptr;  // null: failed to load, not tried again
    uint64_t played = 0;     // SDL ticks
  };
  Mix_Chunk* effect(const ClipInfo& clip);
  Mix_Music* tune(const ClipInfo& clip);
  bool sounding(const Mix_Chunk* chunk) const;
  void forgetRested();

  AssetLibrary& assets_;
  bool open_ = false;
  std::map<std::string, Loaded<Mix_Chunk>> effects_;
  std::map<std::string, Loaded<Mix_Music>> tunes_;
  Mix_Music* tunePlaying_ = nullptr;
  std::array<uint32_t, kChannels> channelVoice_{};
  uint32_t musicVoice_ = 0;
};

}  // namespace sm
