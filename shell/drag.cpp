/*
 * Measures the gap between object and pointer at the press and adds it back on each move. A move
 * with no press before it uses a zero gap, so the object snaps to the pointer.
 */
#include "shell/drag.hpp"

#include "platform/scene/world.hpp"

namespace sm {

glm::vec3 Drag::pointerInWorld() const {
  glm::vec3 p = world().screenToWorld(world().input().mousePos());
  // Press and move share this depth, so an object at z 5 gets an offset of 5 and stays at 5.
  p.z = screenPoint.z;
  return p;
}

void Drag::onMouseDown() {
  offset = object().worldPosition() - pointerInWorld();
  world().system().cursorVisible = true;
  if (ActionDownEvent) ActionDownEvent();
}

void Drag::onMouseDrag() {
  object().setWorldPosition(pointerInWorld() + offset);
  if (ActionMoveEvent) ActionMoveEvent();
}

void Drag::onMouseUp() {
  world().system().cursorVisible = true;
  if (ActionUpEvent) ActionUpEvent();
}

}  // namespace sm
