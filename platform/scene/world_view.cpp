// The view: the camera, the screen, rays through it and what the pointer picks.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/world.hpp"

namespace sm {

// The first active camera named "Main Camera" by creation, else the first active camera. Asked
// for every point put on screen, so it looks without building the list of all objects.
Object World::mainCamera() const {
  // UINT32_MAX means none found yet. Slot order need not be creation order, so candidates are
  // compared by serial.
  uint32_t named = UINT32_MAX, first = UINT32_MAX;
  auto earlier = [this](uint32_t i, uint32_t than) {
    return than == UINT32_MAX || objects_[i].serial < objects_[than].serial;
  };
  for (uint32_t i = 0; i < objects_.size(); ++i) {
    const ObjectData& d = objects_[i];
    if (!d.used || d.doomed || !d.camera || !activeInHierarchy(i)) continue;
    if (d.name == "Main Camera" && earlier(i, named)) named = i;
    if (earlier(i, first)) first = i;
  }
  const uint32_t found = named != UINT32_MAX ? named : first;
  return found == UINT32_MAX ? Object() : handle(found);
}

// Fits the largest box of the camera's aspect into the middle of the screen. On 960 by 640, an
// aspect of 1 gives x from 160 to 800 at full height, and an aspect of 2 gives y from 80 to 560 at
// full width. An aspect of zero or less means the whole screen. An object passed as camera must
// hold a Camera.
void World::view(glm::vec2& min, glm::vec2& max, Object camera) const {
  Object cam = camera ? camera : mainCamera();
  float aspect = screen_.x / screen_.y;
  if (cam && objects_[cam.id()].camera->aspect > 0) aspect = objects_[cam.id()].camera->aspect;
  glm::vec2 size = screen_;
  if (screen_.x / screen_.y > aspect)
    size.x = screen_.y * aspect;
  else
    size.y = screen_.x / aspect;
  min = (screen_ - size) * 0.5f;
  max = min + size;
}

glm::vec3 World::screenToWorld(glm::vec2 p, Object camera) const {
  Object cam = camera ? camera : mainCamera();
  glm::vec2 min, max;
  view(min, max, cam);
  // A point on the bars beside the view counts as the nearest point on its edge.
  p = glm::clamp(p, min, max);
  // Without a camera, pixels serve as world units, as they do in ScreenMap.
  if (!cam) return {p.x, p.y, 0};
  const float half = objects_[cam.id()].camera->halfHeight;
  const glm::vec2 c = (min + max) * 0.5f;
  // World units per pixel: a half height of 5 in a view 640 pixels high gives 10 / 640, so 64
  // pixels make one unit. Below, y is subtracted because it grows downwards on the screen and
  // upwards in the world.
  const float perPixel = 2 * half / (max.y - min.y);
  glm::vec3 at = cam.worldPosition();
  return {at.x + (p.x - c.x) * perPixel, at.y - (p.y - c.y) * perPixel, at.z};
}

glm::vec2 World::worldToScreen(glm::vec3 w) const {
  return screenMap()(w);
}

World::ScreenMap World::screenMap() const {
  Object cam = mainCamera();
  if (!cam) return {};
  glm::vec2 min, max;
  view(min, max, cam);
  const float half = objects_[cam.id()].camera->halfHeight;
  // The scale is the inverse of the one in screenToWorld, but nothing is clamped here: points
  // outside the view map outside it.
  return {(min + max) * 0.5f, (max.y - min.y) / (2 * half), cam.worldPosition(), true};
}

void World::colliderScreenBox(const Object& o, glm::vec2& min, glm::vec2& max) const {
  glm::vec3 mn, mx;
  colliderBox(o, mn, mx);
  const glm::vec2 a = worldToScreen(mn), b = worldToScreen(mx);
  // The y axis flips on the way to the screen, so the world's min corner lands at the larger y and
  // the corners must be sorted again.
  min = glm::min(a, b);
  max = glm::max(a, b);
}

// The object must have a collider. All eight corners are taken through the matrix, since under a
// turn any of them may be the outermost; the box grows to hold them, so a unit square turned by 45
// degrees about z measures about 1.41 across.
void World::colliderBox(const Object& o, glm::vec3& min, glm::vec3& max) const {
  const BoxCollider& c = *objects_[o.id()].collider;
  const glm::mat4 m = o.worldMatrix();
  min = glm::vec3(INFINITY);
  max = glm::vec3(-INFINITY);
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the side on x, y and z: 0 is the corner (-, -, -), and 5 is (+,
    // -, +).
    glm::vec3 corner =
        c.center + c.size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1));
    min = glm::min(min, w);
    max = glm::max(max, w);
  }
}

// The ray runs straight along z, whatever the camera's rotation, and is tested against the
// enclosing box, not the turned collider. With the camera at z = -10 and a box from -1 to 1 the
// distance is 9; it is 0 once the camera is level with the near face or past it.
std::optional<float> World::ray(Object o, glm::vec2 screenPoint, Object camera) const {
  if (!o.alive()) return std::nullopt;
  const ObjectData& d = objects_[o.id()];
  if (!d.collider || !d.collider->enabled || !o.active()) return std::nullopt;
  glm::vec3 p = screenToWorld(screenPoint, camera);
  glm::vec3 min, max;
  colliderBox(o, min, max);
  if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return std::nullopt;
  return std::max(0.f, min.z - p.z);
}

std::vector<World::Hit> World::rayAll(glm::vec2 screenPoint, Object camera) const {
  std::vector<Hit> hits;
  for (uint32_t i = 0; i < objects_.size(); ++i) {
    const ObjectData& d = objects_[i];
    if (!d.used || d.doomed || !d.collider || !d.collider->pointer) continue;
    if (auto dist = ray(handle(i), screenPoint, camera)) hits.push_back({handle(i), *dist});
  }
  std::sort(hits.begin(), hits.end(), [this](const Hit& a, const Hit& b) {
    // Depths within 1e-4 count as equal, so rounding doesn't override the draw order; if that ties
    // too, the later made comes first.
    if (std::abs(a.distance - b.distance) > 1e-4f) return a.distance < b.distance;
    const int oa = drawOrder(a.object), ob = drawOrder(b.object);
    if (oa != ob) return oa > ob;
    return objects_[a.object.id()].serial > objects_[b.object.id()].serial;
  });
  return hits;
}

std::optional<World::Hit> World::pick(glm::vec2 screenPoint, bool includeInvisible) const {
  if (!includeInvisible) {
    auto hits = rayAll(screenPoint);
    if (hits.empty()) return std::nullopt;
    return hits.front();
  }
  // This way also sees colliders closed to the pointer, and goes by depth alone: at equal distance
  // the lower slot stays.
  std::optional<Hit> best;
  for (uint32_t i = 0; i < objects_.size(); ++i) {
    const ObjectData& d = objects_[i];
    if (!d.used || !d.collider) continue;
    if (auto dist = ray(handle(i), screenPoint))
      if (!best || *dist < best->distance) best = Hit{handle(i), *dist};
  }
  return best;
}

}  // namespace sm
