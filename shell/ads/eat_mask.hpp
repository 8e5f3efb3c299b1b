#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "platform/scene/registry.hpp"

namespace sm {

// Places bites: a copy of the scene's "DepthMask" where the dish was pressed, inside its rectangle.
class FinalScene {
 public:
  void AddMask(World& world, float x, float y);
};

// Lets the player take bites out of a finished dish, one per press.
class EatScript : public Script {
 public:
  std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  void onMouseDown() override;
  glm::vec3 offset{0};  // the world point of the last press

 private:
  FinalScene fsScript;
};

}  // namespace sm
