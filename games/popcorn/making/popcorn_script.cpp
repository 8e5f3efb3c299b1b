#include "games/popcorn/making/popcorn_script.hpp"

#include <glm/common.hpp>

#include "shell/drag.hpp"

namespace sm::popcorn {
namespace {

constexpr float kMargin = 6;  // px left between the item and the edge

void slideIntoView(World& w, Object item) {
  if (!item.alive() || !item.collider().enabled) return;
  glm::vec2 lo, hi, vmin, vmax;
  w.colliderScreenBox(item, lo, hi);
  w.view(vmin, vmax);
  glm::vec2 shift{0};
  for (int k = 0; k < 2; ++k) {
    if (lo[k] < vmin[k] + kMargin) shift[k] = vmin[k] + kMargin - lo[k];
    if (hi[k] > vmax[k] - kMargin) shift[k] = vmax[k] - kMargin - hi[k];
  }
  if (shift == glm::vec2(0)) return;
  const float perPixel = 2 * w.mainCamera().camera().halfHeight / (vmax.y - vmin.y);
  const glm::vec3 to = item.worldPosition() + glm::vec3(shift.x, -shift.y, 0) * perPixel;
  item.moveTo({.x = to.x, .y = to.y, .time = 0.25f});
}

}  // namespace

void PopcornScript::keepInView(Object item) const {
  World* w = &world();
  item.script<Drag>().ActionUpEvent = [w, item] { slideIntoView(*w, item); };
}

}  // namespace sm::popcorn
