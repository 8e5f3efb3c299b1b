#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "platform/scene/registry.hpp"

namespace sm {

// Lets the player carry its object about, keeping the offset taken at the press.
class Drag : public Script {
 public:
  std::function<void()> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  bool carriesObject() const override { return true; }
  void onMouseDown() override;
  void onMouseDrag() override;
  void onMouseUp() override;

 private:
  glm::vec3 pointerInWorld() const;
  glm::vec3 screenPoint{0};
  glm::vec3 offset{0};
};

}  // namespace sm
