#pragma once
#include <glm/vec3.hpp>
#include <optional>

namespace sm {

// The ease curves, numbered as tween requests carry them.
enum class Ease {
  easeInCirc = 18,
  linear = 21,
  easeInBounce = 23,
  easeOutBounce = 24,
  easeInOutBounce = 25,
  easeOutBack = 27,
  easeInOutBack = 28,
  easeInElastic = 29,
  easeInOutElastic = 31,
};

enum class Loop { none, loop, pingPong };

// One request to the tweening service. Axes left empty keep the value they have when it starts.
// Moves and rotations are in world space unless `local`; scales are always local.
struct Tween {
  std::optional<float> x, y, z;
  float time = 1;
  Ease ease = Ease::linear;
  bool local = false;
  Loop loop = Loop::none;
  bool operator==(const Tween&) const = default;
};

// A shake of the rotation: `amount` degrees per axis (either sign) at first, dying away over
// `time`; a looping shake starts again each time it has died away.
struct Shake {
  glm::vec3 amount{0};
  float time = 1;
  Loop loop = Loop::none;
  bool operator==(const Shake&) const = default;
};

// Value of the standard easing equation `ease` between start and end at t in [0, 1].
float ease(Ease e, float start, float end, float t);

// Known ease from its number; empty for any other number.
std::optional<Ease> easeFromNumber(int n);

}  // namespace sm
