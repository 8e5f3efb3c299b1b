#pragma once
#include <string>

#include "platform/scene/world.hpp"
#include "shell/glint_button.hpp"

namespace sm::popcorn {

// What every popcorn scene script does to named objects, one line per thing on screen.
class PopcornScript : public Script {
 protected:
  void show(const std::string& name, bool on = true) const { find(name).sprite().enabled = on; }
  void hide(const std::string& name) const { show(name, false); }
  // Shows a hand only while its move is open: the button takes presses, or the item can be
  // carried. A quick child may have used the control already, or not reached it yet.
  void hintFor(const std::string& hand, const std::string& control) const {
    if (open(find(control))) show(hand);
  }
  static bool open(Object control);
  void buttonOn(const std::string& name, bool on = true) const {
    find(name).script<GlintButton>().setEnabled(on);
  }
  void colliderOn(const std::string& name, bool on = true) const {
    find(name).collider().enabled = on;
  }
  void sound(const std::string& name) const { find(name).audio().play(); }
  void silence(const std::string& name) const { find(name).audio().stop(); }
  void burst(const std::string& name) const { find(name).particles().play(); }
  void calm(const std::string& name) const { find(name).particles().stop(); }
  void move(const std::string& name, float x, float y, float time, Ease ease = Ease::linear) const {
    find(name).moveTo({.x = x, .y = y, .time = time, .ease = ease, .local = true});
  }
  void scale(const std::string& name, float s, float time) const {
    find(name).scaleTo({.x = s, .y = s, .time = time, .local = true});
  }
  void turn(const std::string& name, float z, float time, bool local = false) const {
    find(name).rotateTo({.z = z, .time = time, .local = local});
  }
  // A carried item let go at the edge of the view slides in until the whole of it shows; one
  // that should not lie over buttons also slides off the face of a button it hides.
  void keepInView(Object item, bool clearOfButtons = false) const;
  // Moves and scales the background together, so that its work area fills the view.
  void zoom(float x, float y, float s, float time) const {
    move("Back_Ground", x, y, time);
    scale("Back_Ground", s, time);
  }
};

}  // namespace sm::popcorn
