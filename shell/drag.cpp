#include "shell/drag.hpp"

#include "platform/scene/world.hpp"

namespace sm {

glm::vec3 Drag::pointerInWorld() const {
  glm::vec3 p = world().screenToWorld(world().input().mousePos());
  p.z = screenPoint.z;
  return p;
}

void Drag::onMouseDown() {
  offset = object().worldPosition() - pointerInWorld();
  held_ = true;
  world().system().cursorVisible = true;
  if (ActionDownEvent) ActionDownEvent();
}

// A finger already on the object when it became draggable carries it from where it lies, at its
// own depth, rather than snapping it to the finger.
void Drag::onMouseDrag() {
  if (!held_) offset = object().worldPosition() - pointerInWorld();
  held_ = true;
  object().setWorldPosition(pointerInWorld() + offset);
  if (ActionMoveEvent) ActionMoveEvent();
}

void Drag::onMouseUp() {
  held_ = false;
  world().system().cursorVisible = true;
  if (ActionUpEvent) ActionUpEvent();
}

}  // namespace sm
