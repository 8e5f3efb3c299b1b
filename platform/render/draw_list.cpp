/*
 * Flattens the world's objects into one back-to-front list of items in screen pixels. An object
 * can give a sprite, a mask, an image and a text, plus one item for each live particle, all placed
 * through the world's screen map. Items carry a sort key while they are collected, are sorted once
 * at the end, and lose the key on moving into the list.
 */
#include "platform/render/draw_list.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/world.hpp"

namespace sm {
namespace {

struct Sorted {
  DrawItem item;
  float z;
  uint64_t serial;
};

Color clamped(Color c) {
  return glm::clamp(c, Color(0), Color(1));
}

// The corners of a sprite's picture through a world matrix, in screen pixels.
void corners(const World::ScreenMap& screen, const glm::mat4& m, const SpriteInfo& s, float fill,
             DrawItem& out) {
  // The pivot is a fraction of the size from the top left. A 2 by 1 sprite with pivot (0.5, 0.5)
  // spans x -1 to 1 and y 0.5 to -0.5; a fill of 0.25 moves the right edge to -0.5.
  const float left = -s.pivot.x * s.size.x, top = s.pivot.y * s.size.y;
  const float right = left + s.size.x * fill, bottom = top - s.size.y;
  const glm::vec3 local[4] = {
      {left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
  for (int i = 0; i < 4; ++i) out.corners[i] = screen(glm::vec3(m * glm::vec4(local[i], 1)));
}

}  // namespace

DrawList buildDrawList(const World& world) {
  DrawList list;
  list.screen = world.screen();
  world.view(list.viewMin, list.viewMax);
  if (Object cam = world.mainCamera()) list.background = cam.camera().background;
  const World::ScreenMap screen = world.screenMap();
  std::vector<Sorted> sorted;
  for (Object o : world.all(true)) {
    const ObjectData& d = world.data(o);
    const glm::mat4 m = o.worldMatrix();
    const float z = m[3].z;
    if (d.sprite && d.sprite->enabled && d.sprite->sprite) {
      DrawItem it;
      it.sprite = d.sprite->sprite;
      corners(screen, m, *it.sprite, 1, it);
      if (d.sprite->flipX) {
        // Swapping left and right corners mirrors the picture inside the same rectangle, with its
        // texture range unchanged.
        std::swap(it.corners[0], it.corners[1]);
        std::swap(it.corners[2], it.corners[3]);
      }
      it.color = clamped(d.sprite->color);
      it.order = d.sprite->order;
      it.maskable = d.sprite->maskable;
      sorted.push_back({it, z, d.serial});
    }
    if (d.mask && d.mask->enabled && d.mask->shape) {
      DrawItem it;
      it.kind = DrawItem::Kind::mask;
      it.sprite = d.mask->shape;
      corners(screen, m, *it.sprite, 1, it);
      it.maskFrom = d.mask->fromOrder;
      it.maskTo = d.mask->toOrder;
      it.order = d.mask->toOrder;
      // At equal order a larger z draws first, so the lowered z puts the mask after the items that
      // share its order.
      sorted.push_back({it, z - 1000, d.serial});
    }
    if (d.image && d.image->enabled && d.image->sprite) {
      DrawItem it;
      it.sprite = d.image->sprite;
      const float fill = std::clamp(d.image->fill, 0.f, 1.f);
      corners(screen, m, *it.sprite, fill, it);
      // Cuts the texture by the same share as the quad, so a partly filled image is cropped, not
      // squeezed.
      it.u1 = fill;
      it.color = clamped(d.image->color);
      it.order = d.image->order;
      sorted.push_back({it, z, d.serial});
    }
    if (d.text && d.text->enabled && !d.text->text.empty()) {
      DrawItem it;
      it.kind = DrawItem::Kind::text;
      it.text = d.text->text;
      const glm::vec3 s = glm::vec3(m * glm::vec4(0, 0, 0, 1));
      const glm::vec2 c = screen(s);
      // Two points `size` apart go through the screen map, so its offset cancels out and pixels
      // remain.
      const float h = screen(s + glm::vec3(0, d.text->size, 0)).y - c.y;
      it.textHeight = std::abs(h) * o.scale().y;
      for (auto& p : it.corners) p = c;
      it.color = clamped(d.text->color);
      it.order = d.text->order;
      sorted.push_back({it, z, d.serial});
    }
    if (d.particles) {
      const ParticleSystem& ps = *d.particles;
      // Particles are the last kind handled for an object, so this skips nothing else.
      if (!ps.settings.sprite) continue;
      for (const auto& p : ps.live()) {
        DrawItem it;
        it.sprite = ps.settings.sprite;
        const float size = ps.sizeAt(p);
        glm::mat4 pm = glm::translate(glm::mat4(1), p.pos);
        pm = glm::rotate(pm, glm::radians(p.angle), {0, 0, 1});
        // Makes the longer side equal `size`: a 2 by 1 sprite at size 0.3 gets k 0.15 and draws
        // 0.3 by 0.15.
        const float k = size / std::max(it.sprite->size.x, it.sprite->size.y);
        pm = glm::scale(pm, {k, k, 1});
        corners(screen, pm, *it.sprite, 1, it);
        it.color = clamped(ps.colorAt(p));
        it.order = ps.settings.order;
        sorted.push_back({it, z, d.serial});
      }
    }
  }
  // Items of one object can tie on all three keys, as its particles do; the stable sort then keeps
  // the order they were added in.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
    if (a.item.order != b.item.order) return a.item.order < b.item.order;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
  });
  list.items.reserve(sorted.size());
  for (auto& s : sorted) list.items.push_back(std::move(s.item));
  return list;
}

}  // namespace sm
