// Tweens: move, scale, turn and shake, run once a frame.
#include <cmath>

#include "platform/scene/tween_run.hpp"

namespace sm {

// Erases by slot alone and leaves the angles as they are, so stopTweens settles the shakes before
// it calls this.
void World::dropTweens(uint32_t index) {
  std::erase_if(tweens_, [&](auto& t) { return t->index == index; });
}

namespace {
// Axes the request leaves out keep the start value: from (2, 5, 0) with only x = 7 named, the
// target is (7, 5, 0).
glm::vec3 named(glm::vec3 v, const Tween& t) {
  if (t.x) v.x = *t.x;
  if (t.y) v.y = *t.y;
  if (t.z) v.z = *t.z;
  return v;
}
// Takes the short way round, so the result may lie outside 0 to 360: from 350 to 10 the difference
// of -340 becomes 20, and the turn ends at 370.
float nearAngle(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d;
}
}  // namespace

// An object has at most one run of each kind. A repeated request leaves the running one to carry
// on, elapsed time and all, so a script may ask each frame; a different one replaces it and starts
// from where the object stands now.
void World::tween(Object o, TweenKind kind, const Tween& t, bool by) {
  ObjectData& d = data(o);
  for (auto it = tweens_.begin(); it != tweens_.end(); ++it) {
    TweenRun& r = **it;
    if (r.index != o.id() || r.kind != kind) continue;
    if (r.request == t && r.by == by) return;  // the same request: dropped
    tweens_.erase(it);
    break;
  }
  auto r = std::make_unique<TweenRun>();
  r->index = o.id();
  r->gen = d.gen;
  r->kind = kind;
  r->request = t;
  r->by = by;
  switch (kind) {
    case TweenKind::move:
      // Start and target are kept in the space tweenPhase later writes to, parent or world, so
      // both must follow the same flag.
      r->from = t.local ? d.pos : o.worldPosition();
      r->to = named(r->from, t);
      break;
    case TweenKind::scale:
      r->from = d.scale;
      r->to = named(r->from, t);
      break;
    case TweenKind::rotate: {
      r->from = t.local ? d.angles : o.worldAngles();
      // Here the values are whole turns added to the start: 0.25 turns by 90 degrees and 2 by 720,
      // which nearAngle would fold away.
      if (by) {
        r->to = r->from + glm::vec3(t.x.value_or(0), t.y.value_or(0), t.z.value_or(0)) * 360.f;
      } else {
        glm::vec3 target = named(r->from, t);
        r->to = {nearAngle(r->from.x, target.x), nearAngle(r->from.y, target.y),
                 nearAngle(r->from.z, target.z)};
      }
      break;
    }
    case TweenKind::shake:
      break;
  }
  // The target is written straight away and the run never joins the list, so a loop setting has no
  // effect. Any earlier run of this kind is already gone.
  if (t.time <= 0) {  // lands at once
    r->elapsed = 0;
    TweenRun& run = *r;
    run.request.time = 0;
    glm::vec3 v = run.to;
    if (kind == TweenKind::move) t.local ? o.setPosition(v) : o.setWorldPosition(v);
    if (kind == TweenKind::scale) o.setScale(v);
    if (kind == TweenKind::rotate) t.local ? o.setAngles(v) : o.setWorldAngles(v);
    return;
  }
  tweens_.push_back(std::move(r));
}

void World::shake(Object o, const Shake& s) {
  ObjectData& d = data(o);
  for (auto it = tweens_.begin(); it != tweens_.end(); ++it) {
    TweenRun& r = **it;
    if (r.index != o.id() || r.kind != TweenKind::shake) continue;
    if (r.shakeRequest == s) return;
    r.settle(d.angles);
    tweens_.erase(it);
    break;
  }
  auto r = std::make_unique<TweenRun>();
  r->index = o.id();
  r->gen = d.gen;
  r->kind = TweenKind::shake;
  r->shakeRequest = s;
  tweens_.push_back(std::move(r));
}

void World::pauseTweens(Object o, bool paused) {
  // Called for its throw: a handle to a dead object raises Missing even when there is nothing to
  // pause.
  data(o);
  for (auto& t : tweens_)
    if (t->index == o.id()) t->paused = paused;
}

void World::stopTweens(Object o) {
  ObjectData& d = data(o);
  for (auto& t : tweens_)
    if (t->index == o.id() && t->kind == TweenKind::shake) t->settle(d.angles);
  dropTweens(o.id());
}

// Paused runs count as well.
bool World::tweening(Object o, TweenKind kind) const {
  if (!o.alive()) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](auto& t) { return t->index == o.id() && t->kind == kind; });
}

glm::vec3 World::moveLandsAt(Object o) const {
  for (const auto& t : tweens_) {
    // The generation check passes over a run whose object has died, even if its slot is in use
    // again.
    if (t->index != o.id() || !alive(t->index, t->gen) || t->kind != TweenKind::move ||
        t->request.loop != Loop::none)
      continue;
    if (!t->request.local || !o.parent()) return t->to;
    // A local target is carried through the parent's matrix as it stands now, so the answer shifts
    // if the parent moves before the landing.
    return glm::vec3(o.parent().worldMatrix() * glm::vec4(t->to, 1));
  }
  return o.worldPosition();
}

void World::tweenPhase(double dt) {
  std::vector<TweenRun*> runs;
  for (auto& t : tweens_) runs.push_back(t.get());
  // Finished runs are gathered here and erased after the loop, since erasing on the way would
  // leave dangling pointers in runs.
  std::vector<TweenRun*> finished;
  // Shakes swing about wherever the other kinds put the object this frame.
  for (TweenRun* r : runs)
    if (r->kind == TweenKind::shake && !r->paused && alive(r->index, r->gen))
      r->settle(objects_[r->index].angles);
  for (TweenRun* r : runs) {
    // Tested before the pause, so a paused run of a dead object is cleared too.
    if (!alive(r->index, r->gen)) {
      finished.push_back(r);
      continue;
    }
    if (r->paused) continue;
    Object o = handle(r->index);
    ObjectData& d = objects_[r->index];
    r->elapsed += dt;
    if (r->kind == TweenKind::shake) {
      const double time = r->shakeRequest.time;
      // The angles were settled above, so a shake that ends adds no swing this frame. A time of
      // zero also ends here and never reaches the division below.
      if (r->elapsed + kEpsilon >= time) {
        if (r->shakeRequest.loop == Loop::none) finished.push_back(r);
        r->elapsed = 0;
        continue;
      }
      // The swing fades evenly to nothing: an amount of 10 over 2 s is down to 7.5 either way
      // after 0.5 s.
      const glm::vec3 a =
          glm::abs(r->shakeRequest.amount) * static_cast<float>(1 - r->elapsed / time);
      r->swing(d.angles,
               {random_.range(-a.x, a.x), random_.range(-a.y, a.y), random_.range(-a.z, a.z)});
      continue;
    }
    const Tween& t = r->request;
    // The tolerance absorbs rounding in the summed frame times, and k becomes exactly 1 so that
    // the last frame lands on the target.
    const float k = r->elapsed + kEpsilon >= t.time
                        ? 1.f
                        : std::clamp(static_cast<float>(r->elapsed / t.time), 0.f, 1.f);
    const float along = r->backwards ? 1 - k : k;
    glm::vec3 v{ease(t.ease, r->from.x, r->to.x, along), ease(t.ease, r->from.y, r->to.y, along),
                ease(t.ease, r->from.z, r->to.z, along)};
    switch (r->kind) {
      case TweenKind::move:
        t.local ? o.setPosition(v) : o.setWorldPosition(v);
        break;
      case TweenKind::scale:
        o.setScale(v);
        break;
      case TweenKind::rotate:
        t.local ? o.setAngles(v) : o.setWorldAngles(v);
        break;
      case TweenKind::shake:
        break;
    }
    if (k < 1) continue;
    if (t.loop == Loop::none) {
      finished.push_back(r);
    } else {
      // Time past the end goes into the next round, so loops don't drift: 1.01 s into a 1 s tween
      // leaves 0.01 s. The max covers a round ended by the tolerance, just short of its time.
      r->elapsed = std::max(0.0, r->elapsed - t.time);
      if (t.loop == Loop::pingPong) r->backwards = !r->backwards;
    }
  }
  std::erase_if(tweens_, [&](auto& t) {
    return std::find(finished.begin(), finished.end(), t.get()) != finished.end();
  });
}

}  // namespace sm
