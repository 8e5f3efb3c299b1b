#include "shell/in_view.hpp"

#include <glm/common.hpp>

#include "platform/scene/world.hpp"
#include "shell/drag.hpp"
#include "shell/glint_button.hpp"

namespace sm {
namespace {

constexpr float kBannerW = 220, kBannerH = 40;  // the banner's corners, in pixels
constexpr float kMargin = 6;                    // px left between a slid item and the edge

// How far, on screen, the item's collider must move to lie whole in the view and out of the
// banner's corners.
glm::vec2 wayIntoView(World& w, Object o) {
  glm::vec2 lo, hi, vmin, vmax;
  w.colliderScreenBox(o, lo, hi);
  w.view(vmin, vmax);
  const glm::vec2 way = glm::max(vmin - lo, glm::vec2(0)) - glm::max(hi - vmax, glm::vec2(0));
  const glm::vec2 c = (lo + hi) / 2.0f + way;
  const bool inCorner = c.x < vmin.x + kBannerW || c.x > vmax.x - kBannerW;
  // A pixel below the corner, so that rounding leaves it out of it.
  if (inCorner && c.y < vmin.y + kBannerH) return {way.x, way.y + vmin.y + kBannerH + 1 - c.y};
  return way;
}

void stopAtEdge(Object o) {
  World& w = o.world();
  const glm::vec2 way = wayIntoView(w, o);
  if (way == glm::vec2(0)) return;
  const glm::vec3 here = o.worldPosition();
  const glm::vec3 there = w.screenToWorld(w.worldToScreen(here) + way);
  o.setWorldPosition({there.x, there.y, here.z});
}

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

void slideIntoView(Object item, bool clearOfButtons) {
  if (!item.alive() || !item.collider().enabled) return;
  World& w = item.world();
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

void keepInView(Object item, InView how) {
  Drag& drag = item.script<Drag>();
  if (how == InView::stopsAtEdge) {
    drag.ActionMoveEvent = [item] { stopAtEdge(item); };
    return;
  }
  // An item already held when its drag came snaps to the finger at depth 0: let go, it goes
  // back to its own depth, so that it never lies behind the thing beside it.
  const float depth = item.worldPosition().z;
  drag.ActionUpEvent = [item, how, depth]() mutable {
    if (!item.alive()) return;
    glm::vec3 at = item.worldPosition();
    at.z = depth;
    item.setWorldPosition(at);
    slideIntoView(item, how == InView::slidesClear);
  };
}

}  // namespace sm
