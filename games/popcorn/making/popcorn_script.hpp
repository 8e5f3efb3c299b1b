#pragma once
#include <string>

#include "platform/scene/world.hpp"

namespace sm::popcorn {

// What is the popcorn game's own in its scene scripts: the hint rule and its moves, local and
// linear unless told. Showing, sounds, particles, switches, the zoom and keeping a carried thing
// in view are the shell's stage words.
class PopcornScript : public Script {
 protected:
  // Shows a hand only while its move is open: the button takes presses, or the item can be
  // carried. A quick child may have used the control already, or not reached it yet.
  void hintFor(const std::string& hand, const std::string& control) const;
  static bool open(Object control);
  void move(const std::string& name, float x, float y, float time, Ease ease = Ease::linear) const {
    find(name).moveTo({.x = x, .y = y, .time = time, .ease = ease, .local = true});
  }
  void scale(const std::string& name, float s, float time) const {
    find(name).scaleTo({.x = s, .y = s, .time = time, .local = true});
  }
  void turn(const std::string& name, float z, float time, bool local = false) const {
    find(name).rotateTo({.z = z, .time = time, .local = local});
  }
};

}  // namespace sm::popcorn
