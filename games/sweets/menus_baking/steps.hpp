#pragma once
#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/world.hpp"

namespace sm::sweets {

// What an action works on: the script running it and the item that a drop brought in.
struct Stage {
  Script& self;
  Object dropped;
  Object operator[](const std::string& name) const { return self.find(name); }
};

// One thing that happens on screen.
using Act = std::function<void(Stage&)>;

// A pause between the things on screen.
struct Wait {
  double seconds;
};
Wait wait(double seconds);

// A recipe, read top to bottom: one line per thing on screen, each wait on a line of its own.
// The things between two waits happen in one frame; another recipe may stand as one line.
class Steps {
 public:
  struct Beat {
    Act act;  // none for a wait
    double wait = 0;
  };
  // One line: a thing on screen, a wait, or a whole recipe.
  class Line {
   public:
    template <std::invocable<Stage&> F>
    Line(F act) : beats_{{Act(std::move(act))}} {}
    Line(Wait w) : beats_{{{}, w.seconds}} {}
    Line(const Steps& steps) : beats_(steps.beats_) {}

   private:
    friend class Steps;
    std::vector<Beat> beats_;
  };

  Steps() = default;
  Steps(std::initializer_list<Line> lines);
  auto begin() const { return beats_.begin(); }
  auto end() const { return beats_.end(); }

 private:
  std::vector<Beat> beats_;
};

// Runs the steps one after another; the steps must outlive the chain (recipes keep them).
StepChain perform(Script& self, const Steps& steps, Object dropped = {});

// Sprites, colliders, buttons and animators switched on or off.
Act show(std::string name);
Act hide(std::string name);
Act colliderOn(std::string name);
Act colliderOff(std::string name);
Act buttonOn(std::string name);
Act buttonOff(std::string name);
Act animatorOn(std::string name);
Act animatorOff(std::string name);
Act destroyObject(std::string name);
// The hint of an item or button that can be used as soon as it slides in: once a quick hand has
// used it, the hint stays hidden.
Act hintFor(std::string hand, std::string item);
// A hint hand staged at the control `from` moves on to point at `to` in the same way, and shows
// while `to` can be used.
Act hintMovesOn(std::string hand, std::string from, std::string to);

// Sounds (audio sources) and particles, by object name.
Act sound(std::string name);
Act silence(std::string name);
Act burst(std::string name);
Act calm(std::string name);
// The little fanfare of a step done: "stars", then the particles "comp".
Act cue();

// Tweens on the object's own parent space; only the axes given move.
Act move(std::string name, Tween t);
Act scale(std::string name, Tween t);
Act turn(std::string name, Tween t);

// The dropped item's own animator.
Act droppedAnimatorOn();

// Loads through the loading screen with a scene number.
Act leaveFor(int sceneNumber);
Act wideCamera();

}  // namespace sm::sweets
