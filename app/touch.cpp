/*
 * Turns object names into screen points and plays finger touches there, one game frame per touch
 * event. A name is resolved afresh on each call, so a pattern can stand for different objects as
 * the scene changes. Whether a control can be touched is decided from its collider, its scripts,
 * the part of it in view and what a pick at its centre hits. Tapping and dragging make none of
 * these checks, so callers first wait until the control is no longer blocked.
 */
#include "app/touch.hpp"

#include <algorithm>
#include <cmath>

namespace sm {
namespace {
constexpr float kMinControl = 64;
constexpr float kBannerW = 220, kBannerH = 40;

// Whether `name` fits `pattern`, whose one `*` stands for any run of characters.
bool fits(const std::string& name, const std::string& pattern) {
  const std::size_t star = pattern.find('*');
  const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
  // The length test keeps head and tail from sharing characters: "aba" doesn't fit "ab*ba", though
  // it starts and ends rightly.
  return name.size() >= head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail);
}

}  // namespace

Object Toucher::named(const std::string& name) const {
  World& w = game_.world();
  if (name.find('*') == std::string::npos) return w.find(name);
  // The first that can be touched in view, else the first live one, else the first.
  Object first, awake;
  glm::vec2 vmin, vmax;
  w.view(vmin, vmax);
  for (Object o : w.all(true)) {
    if (!fits(o.name(), name)) continue;
    if (!first) first = o;
    if (!o.hasCollider() || !o.collider().enabled || switchedOff(o)) continue;
    if (!awake) awake = o;
    glm::vec4 b;
    screenBox(w, o, b);
    const glm::vec2 c{(b.x + b.z) / 2, (b.y + b.w) / 2};
    // Tests the centre of the whole collider, not of its visible part, so an object that only
    // peeks into view can be passed over for a later one.
    if (c.x >= vmin.x && c.x <= vmax.x && c.y >= vmin.y && c.y <= vmax.y) return o;
  }
  return awake ? awake : first;
}

bool Toucher::screenBox(World& w, Object o, glm::vec4& box) {
  if (!o.alive() || !o.hasCollider()) return false;
  glm::vec3 mn, mx;
  w.colliderBox(o, mn, mx);
  const glm::vec2 a = w.worldToScreen(mn), b = w.worldToScreen(mx);
  // An axis may flip between world and screen, so the corners are sorted again.
  box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return true;
}

// Gives {-1, -1} when there is no collider to measure. Clipping makes a half-hidden control get
// pressed where it shows: x from -100 to 100 in a view starting at 0 gives 50, not 0.
glm::vec2 Toucher::centre(const std::string& name) const {
  glm::vec4 box;
  if (!screenBox(game_.world(), named(name), box)) return {-1, -1};
  // The visible part of the control: clipped to the view.
  glm::vec2 vmin, vmax;
  game_.world().view(vmin, vmax);
  box = {std::max(box.x, vmin.x), std::max(box.y, vmin.y), std::min(box.z, vmax.x),
         std::min(box.w, vmax.y)};
  return {(box.x + box.z) / 2, (box.y + box.w) / 2};
}

// A switched-off button is no control, unless another script (a lock) answers for it.
bool Toucher::switchedOff(Object o) {
  bool offButton = false, answered = false;
  for (Script* s : o.scripts()) {
    if (!s->enabled() && s->typeName().find("Button") != std::string::npos) offButton = true;
    if (s->enabled()) answered = true;
  }
  // One enabled script of any type is enough to keep the object a control.
  return offButton && !answered;
}

bool Toucher::live(Object o) {
  return o && o.hasCollider() && o.collider().enabled && !switchedOff(o);
}

// Being covered or out of view doesn't count, as that may pass; a resuming walk skips only what is
// used up or left behind with its scene.
bool Toucher::usedUp(const std::string& name) const {
  return !live(named(name));
}

std::optional<std::string> Toucher::blocked(const std::string& name) const {
  World& w = game_.world();
  Object o = named(name);
  if (!o) return "'" + name + "' is not in the scene";
  if (!o.hasCollider() || !o.collider().enabled) return "'" + name + "' has no live collider";
  if (switchedOff(o)) return "'" + name + "' is switched off";
  glm::vec4 box;
  screenBox(w, o, box);
  glm::vec2 vmin, vmax;
  w.view(vmin, vmax);
  const glm::vec4 seen{std::max(box.x, vmin.x), std::max(box.y, vmin.y), std::min(box.z, vmax.x),
                       std::min(box.w, vmax.y)};
  // Measures only the visible part, on both axes. A box wholly outside the view gets a zero or
  // negative extent here, which the inner test tells apart from a small one.
  if (seen.z - seen.x < kMinControl || seen.w - seen.y < kMinControl) {
    if (seen.z <= seen.x || seen.w <= seen.y) return "'" + name + "' is off screen";
    return "'" + name + "' is under 64 px on screen";
  }
  const glm::vec2 c = centre(name);
  // In a view from 0 to 1024 across, centres above y 40 are refused where x is under 220 or over
  // 804.
  const bool inBanner =
      c.y < vmin.y + kBannerH && (c.x < vmin.x + kBannerW || c.x > vmax.x - kBannerW);
  if (inBanner) return "'" + name + "' lies in a banner corner";
  auto hit = w.pick(c);
  if (!hit || !(hit->object == o)) {
    const std::string by = hit ? hit->object.name() : std::string("nothing");
    return "'" + name + "' is covered by '" + by + "'";
  }
  return std::nullopt;
}

std::optional<std::string> Toucher::waitFor(const std::string& name, double seconds) {
  const int frames = static_cast<int>(std::ceil(seconds * 60));
  std::optional<std::string> why;
  // Half a second gives 31 checks, the first before any frame runs, so a ready control costs no
  // time.
  for (int i = 0; i <= frames; ++i) {
    why = blocked(name);
    if (!why) return std::nullopt;
    game_.frame();
  }
  return why;
}

void Toucher::down(glm::vec2 p, int finger) {
  game_.world().input().fingerDown(finger, p);
  game_.frame();
}

void Toucher::move(glm::vec2 p, int finger) {
  game_.world().input().fingerMove(finger, p);
  game_.frame();
}

void Toucher::up(int finger) {
  game_.world().input().fingerUp(finger);
  game_.frame();
}

void Toucher::tap(const std::string& name) {
  const glm::vec2 c = centre(name);
  down(c);
  up();
}

void Toucher::drag(const std::string& item, const std::string& target, double hold) {
  const glm::vec2 from = centre(item);
  glm::vec4 box;
  screenBox(game_.world(), named(target), box);
  // The target's centre isn't clipped to the view, and it is fixed before the press, so a target
  // that moves meanwhile isn't followed.
  const glm::vec2 to{(box.x + box.z) / 2, (box.y + box.w) / 2};
  down(from);
  constexpr int kSteps = 20;
  for (int i = 1; i <= kSteps; ++i) move(from + (to - from) * (float(i) / kSteps));
  // The finger rests at least 3 frames on the target before letting go; a hold of 0.5 seconds
  // makes it 33.
  for (int i = 0; i < 3 + std::lround(hold * 60); ++i) game_.frame();
  up();
}

}  // namespace sm
