/*
 * Turns a press into a bite: EatScript converts the mouse position to a world point and hands it
 * to FinalScene, which copies the mask there if the point lies in range.
 */
#include "shell/ads/eat_mask.hpp"

#include "platform/scene/world.hpp"

namespace sm {

void FinalScene::AddMask(World& world, float x, float y) {
  world.log().line("Rect Start");
  // The bounds are exclusive: (0, -1) makes a bite, (0, 0) only writes the two log lines.
  if (y > -1.91f && y < 0 && x > -2.4f && x < 2.4f) {
    Object mask = world.find("DepthMask");
    Object sound = world.find("eatingsound");
    sound.audio().play();
    Object bite = mask.copy({x, y, 0});
    bite.setParent({});
    bite.setWorldPosition({x, y, 0});
    bite.setWorldAngles({0, 0, 0});
    world.log().line("In To The Rect Start");
  }
  world.log().line("Rect End");
}

// The cursor hides while eating; the engine shows it again when the mouse moves.
void EatScript::onMouseDown() {
  offset = world().screenToWorld(world().input().mousePos());
  offset.z = 0;
  fsScript.AddMask(world(), offset.x, offset.y);
  world().system().cursorVisible = false;
  if (ActionDownEvent) ActionDownEvent();
}

}  // namespace sm
