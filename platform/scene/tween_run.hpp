#pragma once
// The world's running tweens; shared by the files that make up the world.
#include "platform/scene/world.hpp"

namespace sm {

struct World::TweenRun {
  uint32_t index, gen;
  TweenKind kind;
  Tween request;
  Shake shakeRequest;
  bool by = false;
  bool paused = false;
  bool backwards = false;
  double elapsed = 0;
  glm::vec3 from{0}, to{0};
  // A shake's swing, on top of whatever else turns the object, and the turn it swung from.
  glm::vec3 offset{0}, rest{0}, swung{0};
  void swing(glm::vec3& angles, glm::vec3 by) {
    rest = angles;
    offset = by;
    angles += by;
    swung = angles;
  }
  // Takes the swing back off, leaving the object at rest.
  void settle(glm::vec3& angles) {
    if (offset == glm::vec3(0)) return;
    angles = angles == swung ? rest : angles - offset;
    offset = glm::vec3(0);
  }
};

// Fractions of a second smaller than this count as none where time is summed.
constexpr double kEpsilon = 1e-7;

}  // namespace sm
