/*
 * Plays keyframed clips by state name. advance() moves the clock, decides whether the clip loops,
 * hands over to a next state or holds its end, and then has apply() write every track at that
 * time. Numbers are blended between keys, while sprites and switches jump from key to key.
 */
#include "platform/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/world.hpp"

namespace sm {
namespace {

// Blends linearly and holds the end values outside the keys: keys (0, 0) and (2, 10) give 2.5 at t
// 0.5. The strict comparison means two keys at the same time never become a divisor of zero.
// `keys` must not be empty, which apply() checks.
float sampleNumber(const std::vector<Key>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      const Key &a = keys[i - 1], &b = keys[i];
      return a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
    }
  }
  return keys.back().value;
}

// Takes the last key at or before t, or the first key when t comes before them all.
const Key& stepKey(const std::vector<Key>& keys, float t) {
  const Key* at = &keys.front();
  for (const Key& k : keys)
    if (k.time <= t) at = &k;
  return *at;
}

bool isSwitch(Property p) {
  return p == Property::active || p == Property::spriteOn || p == Property::colliderOn;
}

}  // namespace

void Animator::play(const std::string& state) {
  state_ = state;
  time_ = 0;
  bound_ = true;
}

void Animator::rebind() {
  state_ = initialState;
  time_ = 0;
  bound_ = true;
}

void Animator::advance(Object self, float dt) {
  if (!bound_) rebind();
  auto it = states.find(state_);
  // An unknown state or a null clip writes nothing, and the clock stands still.
  if (it == states.end() || !it->second) return;
  const Clip& clip = *it->second;
  time_ += dt;
  if (time_ >= clip.length) {
    if (clip.loop && clip.length > 0) {
      // Keeps the overshoot, so a loop of length 2 that reaches 2.3 goes on from 0.3.
      time_ = std::fmod(time_, clip.length);
    } else if (auto n = next.find(state_); n != next.end()) {
      // Writes the clip's final values before switching, so its last keys are not skipped; the
      // overshoot is dropped.
      apply(self, clip, clip.length);
      play(n->second);
      return;
    } else {
      time_ = clip.length;
    }
  }
  apply(self, clip, time_);
}

void Animator::apply(Object self, const Clip& clip, float t) const {
  for (const Track& track : clip.tracks) {
    if (track.keys.empty()) continue;
    Object o = track.path.empty() ? self : self.child(track.path);
    if (track.property == Property::sprite) {
      o.sprite().sprite = stepKey(track.keys, t).sprite;
      continue;
    }
    if (isSwitch(track.property)) {
      const bool on = stepKey(track.keys, t).value > 0.5f;
      // Called only on a real change, not on every frame.
      if (track.property == Property::active && o.activeSelf() != on) o.setActive(on);
      if (track.property == Property::spriteOn) o.sprite().enabled = on;
      if (track.property == Property::colliderOn) o.collider().enabled = on;
      continue;
    }
    const float v = sampleNumber(track.keys, t);
    glm::vec3 p = o.position(), s = o.scale(), a = o.angles();
    switch (track.property) {
      case Property::x:
        p.x = v;
        break;
      case Property::y:
        p.y = v;
        break;
      case Property::z:
        p.z = v;
        break;
      case Property::angle:
        a.z = v;
        break;
      case Property::scaleX:
        s.x = v;
        break;
      case Property::scaleY:
        s.y = v;
        break;
      case Property::red:
        o.sprite().color.r = v;
        break;
      case Property::green:
        o.sprite().color.g = v;
        break;
      case Property::blue:
        o.sprite().color.b = v;
        break;
      case Property::alpha:
        o.sprite().color.a = v;
        break;
      default:
        break;
    }
    o.setPosition(p);
    o.setScale(s);
    o.setAngles(a);
  }
}

}  // namespace sm
