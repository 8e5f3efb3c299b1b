/*
 * Keeps the list of sounding voices and passes starts and stops to a device if one is set. Sources
 * reach their own voices by owner number, and advance() drops those whose time is up, so the
 * bookkeeping works without a device.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>

namespace sm {

void AudioSource::play() {
  if (!mixer_) return;
  // Replaces the source's running clip but lets its one-shots ring out.
  mixer_->stopOwner(owner_, false);
  if (clip) mixer_->start(owner_, clip, loop, volume, false, mixer_->now());
}

void AudioSource::stop() {
  if (mixer_) mixer_->stopOwner(owner_, true);
}

void AudioSource::playOneShot(ClipRef c, float v) {
  // The two volumes multiply: 0.5 on a source at 0.8 plays at 0.4.
  if (mixer_ && c) mixer_->start(owner_, c, false, v * volume, true, mixer_->now());
}

bool AudioSource::playing() const {
  return mixer_ && mixer_->ownerPlaying(owner_);
}

void Mixer::setDevice(AudioDevice* d) {
  device_ = d;
  if (d)
    for (const Voice& v : voices_) d->play(v.id, *v.clip, v.loop, v.volume);
}

void Mixer::start(uint32_t owner, ClipRef clip, bool loop, float volume, bool oneShot, double now) {
  const uint32_t id = next_++;
  // A looping voice gets an end time too far off to be reached, so only stopOwner() removes it.
  voices_.push_back({id, owner, clip, loop, oneShot, loop ? 1e300 : now + clip->duration, volume});
  if (device_) device_->play(id, *clip, loop, volume);
}

void Mixer::stopOwner(uint32_t owner, bool oneShotsToo) {
  std::erase_if(voices_, [&](const Voice& v) {
    const bool hit = v.owner == owner && (oneShotsToo || !v.oneShot);
    if (hit && device_) device_->stop(v.id);
    return hit;
  });
}

bool Mixer::ownerPlaying(uint32_t owner) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.owner == owner && !v.oneShot; });
}

void Mixer::advance(double now) {
  now_ = now;
  std::erase_if(voices_, [&](const Voice& v) { return v.endsAt <= now; });
}

void Mixer::pauseAll(bool paused) {
  if (device_) device_->pauseAll(paused);
}

std::vector<std::string> Mixer::music() const {
  std::vector<std::string> out;
  for (const Voice& v : voices_)
    if (v.clip->music) {
      const std::string& n = v.clip->name;
      // Cuts the six characters of "music/", so "music/menu" is listed as "menu".
      out.push_back(n.rfind("music/", 0) == 0 ? n.substr(6) : n);
    }
  return out;
}

}  // namespace sm
