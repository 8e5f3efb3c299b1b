#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/library.hpp"

namespace sm {

// Where sounds go. The window plays them; headless runs only keep count.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void play(uint32_t voice, const ClipInfo& clip, bool loop, float volume) = 0;
  virtual void stop(uint32_t voice) = 0;
  virtual void pauseAll(bool paused) = 0;
};

// Plays one clip at a time on its object, plus any number of one-shots.
class AudioSource {
 public:
  ClipRef clip = nullptr;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;

  void play();  // the clip from its start
  void stop();  // the clip and the one-shots
  void playOneShot(ClipRef c, float volume = 1);
  bool playing() const;

 private:
  friend class World;
  friend class Object;
  friend class Mixer;
  class Mixer* mixer_ = nullptr;
  uint32_t owner_ = 0;
};

// The world's voices: what plays, and for how long.
class Mixer {
 public:
  struct Voice {
    uint32_t id;
    uint32_t owner;  // object index
    ClipRef clip;
    bool loop, oneShot;
    double endsAt;
    float volume;
  };
  // A device that comes late takes up the voices still sounding, each from its start.
  void setDevice(AudioDevice* d);
  void start(uint32_t owner, ClipRef clip, bool loop, float volume, bool oneShot, double now);
  void stopOwner(uint32_t owner, bool oneShotsToo);
  bool ownerPlaying(uint32_t owner) const;
  void advance(double now);  // ends what has run out
  void pauseAll(bool paused);
  std::vector<std::string> music() const;
  const std::vector<Voice>& voices() const { return voices_; }
  double now() const { return now_; }

 private:
  AudioDevice* device_ = nullptr;
  std::vector<Voice> voices_;
  uint32_t next_ = 1;
  double now_ = 0;
};

}  // namespace sm
