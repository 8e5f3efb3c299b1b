#pragma once
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/assets/library.hpp"
#include "platform/scene/object.hpp"

namespace sm {

// What a track of a clip writes.
enum class Property {
  x,
  y,
  z,
  angle,
  scaleX,
  scaleY,
  red,
  green,
  blue,
  alpha,
  sprite,
  active,
  spriteOn,
  colliderOn
};

struct Key {
  float time = 0;
  float value = 0;             // numbers and switches (0 / 1)
  SpriteRef sprite = nullptr;  // Property::sprite
};

// One property of one object, by path from the animator's object ("" is the object itself).
struct Track {
  std::string path;
  Property property = Property::x;
  std::vector<Key> keys;
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
};

// Plays clips by named state; writes only what its clips name. Disabled, it leaves things be.
class Animator {
 public:
  bool enabled = true;
  std::map<std::string, const Clip*> states;
  std::map<std::string, std::string> next;  // state to go to when a clip without loop ends
  std::string initialState;

  void play(const std::string& state);  // from its start
  void rebind();                        // back to the initial state, from its start
  const std::string& state() const { return state_; }
  float time() const { return time_; }
  // Advances by dt and writes the clip's values onto `self` and the objects below it.
  void advance(Object self, float dt);

 private:
  void apply(Object self, const Clip& clip, float t) const;
  std::string state_;
  float time_ = 0;
  bool bound_ = false;
};

}  // namespace sm
