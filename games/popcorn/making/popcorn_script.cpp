#include "games/popcorn/making/popcorn_script.hpp"

#include <glm/common.hpp>

#include "shell/drag.hpp"

namespace sm::popcorn {
namespace {

constexpr float kMargin = 6;  // px left between the item and the edge

// A button the child can see and press, at its turn or later.
bool seenButton(Object o) {
  return o.hasCollider() && o.collider().enabled && o.hasSprite() && o.sprite().enabled &&
         o.findScript<GlintButton>();
}

// How far down (or, where below is out of view, up) the item must go to leave clear the face of
// a button that it hides.
float offButtons(World& w, Object item, glm::vec2 lo, glm::vec2 hi, glm::vec2 vmax) {
  for (Object b : w.all()) {
    if (b == item || !seenButton(b)) continue;
    glm::vec2 blo, bhi;
    w.colliderScreenBox(b, blo, bhi);
    const glm::vec2 c = (blo + bhi) * 0.5f;
    if (c.x < lo.x || c.x > hi.x || c.y < lo.y || c.y > hi.y) continue;
    const float down = bhi.y + kMargin - lo.y;
    return hi.y + down <= vmax.y - kMargin ? down : blo.y - kMargin - hi.y;
  }
  return 0;
}

void slideIntoView(World& w, Object item, bool clearOfButtons) {
  if (!item.alive() || !item.collider().enabled) return;
  glm::vec2 lo, hi, vmin, vmax;
  w.colliderScreenBox(item, lo, hi);
  w.view(vmin, vmax);
  glm::vec2 shift{0};
  for (int k = 0; k < 2; ++k) {
    if (lo[k] < vmin[k] + kMargin) shift[k] = vmin[k] + kMargin - lo[k];
    if (hi[k] > vmax[k] - kMargin) shift[k] = vmax[k] - kMargin - hi[k];
  }
  if (clearOfButtons) shift.y += offButtons(w, item, lo + shift, hi + shift, vmax);
  if (shift == glm::vec2(0)) return;
  const float perPixel = 2 * w.mainCamera().camera().halfHeight / (vmax.y - vmin.y);
  const glm::vec3 to = item.worldPosition() + glm::vec3(shift.x, -shift.y, 0) * perPixel;
  item.moveTo({.x = to.x, .y = to.y, .time = 0.25f});
}

}  // namespace

bool PopcornScript::open(Object control) {
  if (const auto* button = control.findScript<GlintButton>()) return button->enabled();
  return control.collider().enabled && control.findScript<Drag>();
}

// A pack already held when its drag came snaps to the finger at depth 0: let go, it goes back to
// its own depth, so that it never lies behind the pack beside it.
void PopcornScript::keepInView(Object item, bool clearOfButtons) const {
  World* w = &world();
  const float depth = item.worldPosition().z;
  item.script<Drag>().ActionUpEvent = [w, item, clearOfButtons, depth]() mutable {
    if (!item.alive()) return;
    glm::vec3 at = item.worldPosition();
    at.z = depth;
    item.setWorldPosition(at);
    slideIntoView(*w, item, clearOfButtons);
  };
}

}  // namespace sm::popcorn
