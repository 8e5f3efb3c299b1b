#include "app/hints.hpp"

#include <algorithm>
#include <cmath>

namespace sm {
namespace {

constexpr float kReach = 48;  // pixels a fingertip may lie beside what it points at

bool drawnAsHand(Object o) {
  if (!o.hasSprite()) return false;
  const SpriteRenderer& s = o.sprite();
  const glm::vec3 scale = o.scale();
  return s.enabled && s.sprite && s.sprite->name.starts_with("common/hand") && s.color.a > 0.01f &&
         std::abs(scale.x * scale.y) > 1e-4f;
}

bool within(glm::vec2 p, glm::vec4 box, float margin) {
  return p.x >= box.x - margin && p.x <= box.z + margin && p.y >= box.y - margin &&
         p.y <= box.w + margin;
}

float toBox(glm::vec2 p, glm::vec4 b) {
  const float dx = std::max({b.x - p.x, 0.f, p.x - b.z}),
              dy = std::max({b.y - p.y, 0.f, p.y - b.w});
  return std::sqrt(dx * dx + dy * dy);
}

float toSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len = ab.x * ab.x + ab.y * ab.y;
  const float t =
      len > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len, 0.f, 1.f) : 0;
  const glm::vec2 d = p - (a + ab * t);
  return std::sqrt(d.x * d.x + d.y * d.y);
}

float cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Pixels from p to the smallest convex shape around both boxes: the way an item is carried.
float toWay(glm::vec2 p, glm::vec4 a, glm::vec4 b) {
  std::vector<glm::vec2> pts{{a.x, a.y}, {a.z, a.y}, {a.z, a.w}, {a.x, a.w},
                             {b.x, b.y}, {b.z, b.y}, {b.z, b.w}, {b.x, b.w}};
  std::sort(pts.begin(), pts.end(),
            [](glm::vec2 u, glm::vec2 v) { return u.x < v.x || (u.x == v.x && u.y < v.y); });
  std::vector<glm::vec2> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t base = hull.size();
    for (glm::vec2 q : pts) {
      while (hull.size() >= base + 2 && cross(hull[hull.size() - 2], hull.back(), q) <= 0)
        hull.pop_back();
      hull.push_back(q);
    }
    hull.pop_back();
    std::reverse(pts.begin(), pts.end());
  }
  bool inside = true;
  float d = INFINITY;
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const glm::vec2 u = hull[i], v = hull[(i + 1) % hull.size()];
    inside = inside && cross(u, v, p) >= 0;
    d = std::min(d, toSegment(p, u, v));
  }
  return inside ? 0 : d;
}

std::string at(glm::vec2 p) {
  return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

}  // namespace

std::vector<ShownHint> hintsShowing(World& w) {
  glm::vec2 vmin, vmax;
  w.view(vmin, vmax);
  std::vector<ShownHint> out;
  for (Object o : w.all(true)) {
    if (!drawnAsHand(o)) continue;
    const glm::vec2 tip = w.worldToScreen(o.worldPosition());
    if (within(tip, {vmin.x, vmin.y, vmax.x, vmax.y}, 0)) out.push_back({o, tip});
  }
  return out;
}

// Pixels from the fingertip to the move: to the item's box, the target's, or the way between.
float HintWatch::distance(glm::vec2 tip, const Move& move) const {
  World& w = game_.world();
  glm::vec4 item, target;
  if (!Toucher::screenBox(w, touch_.named(move.item), item)) return INFINITY;
  float d = toBox(tip, item);
  if (!move.target.empty() && Toucher::screenBox(w, touch_.named(move.target), target))
    d = std::min(d, toWay(tip, item, target));
  return d;
}

bool HintWatch::pointsAt(glm::vec2 tip, const Move& move) const {
  return distance(tip, move) <= kReach;
}

// Pointing at the move and not only at its target, where the ways of other moves end too.
bool HintWatch::asksFor(glm::vec2 tip, const Move& move) const {
  if (!pointsAt(tip, move)) return false;
  glm::vec4 item, target;
  World& w = game_.world();
  if (move.target.empty() || !Toucher::screenBox(w, touch_.named(move.target), target)) return true;
  return (Toucher::screenBox(w, touch_.named(move.item), item) && toBox(tip, item) <= kReach) ||
         toBox(tip, target) > kReach;
}

bool HintWatch::open(const Move& move) const {
  return !touch_.usedUp(move.item);
}

bool HintWatch::shows(const Move& move) const {
  const auto hints = hintsShowing(game_.world());
  return std::any_of(hints.begin(), hints.end(),
                     [&](const ShownHint& h) { return pointsAt(h.tip, move); });
}

// A hint asks for an open move when it points at one the book saw it ask for, or at a live
// control that a finger can take (a drop zone alone is no move).
bool HintWatch::pointsAtOpenMove(const ShownHint& h, const HintBook& book) const {
  if (auto known = book.movesOf.find(h.hand.name()); known != book.movesOf.end())
    for (const Move& m : known->second)
      if (open(m) && pointsAt(h.tip, m)) return true;
  World& w = game_.world();
  for (Object o : w.all(true)) {
    glm::vec4 box;
    if (Toucher::live(o) && o.collider().pointer && Toucher::screenBox(w, o, box) &&
        toBox(h.tip, box) <= kReach)
      return true;
  }
  return false;
}

std::optional<std::string> HintWatch::atTurn(const Move& move, const std::string& line,
                                             HintBook& book, bool learn) const {
  const auto hints = hintsShowing(game_.world());
  // A hint at the move's target alone may be another move's, ending there: it is known to ask
  // for this move, but does not make the step one that waits for a hint.
  for (const ShownHint& h : hints) {
    if (!learn || !pointsAt(h.tip, move)) continue;
    book.movesOf[h.hand.name()].insert(move);
    if (asksFor(h.tip, move)) book.hintedSteps[game_.world().sceneName()].insert(line);
  }
  for (const ShownHint& h : hints)
    if (!pointsAt(h.tip, move) && !pointsAtOpenMove(h, book))
      return "hint '" + h.hand.name() + "' at " + at(h.tip) + " asks for no open move (" +
             std::to_string(std::lround(distance(h.tip, move))) + " px from '" + line + "')";
  return std::nullopt;
}

bool HintWatch::hinted(const std::string& line, const HintBook& book) const {
  const auto steps = book.hintedSteps.find(game_.world().sceneName());
  return steps != book.hintedSteps.end() && steps->second.count(line);
}

}  // namespace sm
