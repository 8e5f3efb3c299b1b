#include "platform/scene/world.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/scene/scene_book.hpp"

namespace sm {
namespace {
thread_local World* g_current = nullptr;
// Worlds alive on this thread, oldest first: when the current one goes, the newest left takes over.
thread_local std::vector<World*> g_worlds;
constexpr double kEpsilon = 1e-7;
}  // namespace

struct World::Chain {
  StepChain::Handle h;
  std::shared_ptr<bool> alive;
  const Script* owner;
  std::string script, object;
  bool killed = false;
};

struct World::Waiting {
  StepChain::Handle h;
  std::shared_ptr<bool> alive;
  Script* owner;
  double due;
  bool real;
  uint64_t seq;
};

struct World::TweenRun {
  uint32_t index, gen;
  TweenKind kind;
  Tween request;
  Shake shakeRequest;
  bool by = false;
  bool paused = false;
  bool backwards = false;
  double elapsed = 0;
  glm::vec3 from{0}, to{0};
  // A shake's swing, on top of whatever else turns the object, and the turn it swung from.
  glm::vec3 offset{0}, rest{0}, swung{0};
  void swing(glm::vec3& angles, glm::vec3 by) {
    rest = angles;
    offset = by;
    angles += by;
    swung = angles;
  }
  // Takes the swing back off, leaving the object at rest.
  void settle(glm::vec3& angles) {
    if (offset == glm::vec3(0)) return;
    angles = angles == swung ? rest : angles - offset;
    offset = glm::vec3(0);
  }
};

World::World(AssetLibrary& assets, const ScriptRegistry& registry, uint32_t seed)
    : assets_(assets), registry_(registry), random_(seed) {
  g_current = this;
  g_worlds.push_back(this);
  system_.setLog(&log_);
}

World::~World() {
  for (auto& c : chains_) c->killed = true;
  reapChains();
  for (auto& o : objects_)
    for (auto& s : o.scripts) s->destroyed_ = true;
  std::erase(g_worlds, this);
  if (g_current == this) g_current = g_worlds.empty() ? nullptr : g_worlds.back();
}

World* World::current() {
  return g_current;
}

// ---------------------------------------------------------------- objects

Object World::create(const std::string& name, Object parent) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(objects_.size());
    objects_.emplace_back();
  }
  ObjectData& d = objects_[index];
  const uint32_t gen = d.gen;
  d = ObjectData{};
  d.gen = gen;
  d.used = true;
  d.name = name;
  d.serial = ++serial_;
  Object o(this, index, gen);
  if (parent) o.setParent(parent, false);
  return o;
}

bool World::alive(uint32_t index, uint32_t gen) const {
  return index < objects_.size() && objects_[index].used && objects_[index].gen == gen;
}

bool World::activeInHierarchy(uint32_t index) const {
  for (uint32_t i = index; i < objects_.size() && objects_[i].used; i = objects_[i].parent)
    if (!objects_[i].activeSelf) return false;
  return true;
}

Object World::handle(uint32_t index) const {
  return Object(const_cast<World*>(this), index, objects_[index].gen);
}

ObjectData& World::data(const Object& o) const {
  if (!alive(o.id(), o.alive() ? objects_[o.id()].gen : 0)) throw Missing("object is gone");
  return const_cast<ObjectData&>(objects_[o.id()]);
}

std::vector<Object> World::all(bool activeOnly) const {
  std::vector<Object> out;
  for (uint32_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i].used || objects_[i].doomed) continue;
    Object o = handle(i);
    if (!activeOnly || o.active()) out.push_back(o);
  }
  std::sort(out.begin(), out.end(), [this](const Object& a, const Object& b) {
    return objects_[a.id()].serial < objects_[b.id()].serial;
  });
  return out;
}

Object World::find(const std::string& name) const {
  Object best;
  uint64_t serial = UINT64_MAX;
  for (uint32_t i = 0; i < objects_.size(); ++i) {
    const ObjectData& d = objects_[i];
    if (d.used && !d.doomed && d.name == name && d.serial < serial && handle(i).active()) {
      best = handle(i);
      serial = d.serial;
    }
  }
  return best;
}

Object World::findTag(const std::string& tag) const {
  auto all = findAllTag(tag);
  return all.empty() ? Object() : all.front();
}

std::vector<Object> World::findAllTag(const std::string& tag) const {
  std::vector<Object> out;
  for (Object o : all(true))
    if (objects_[o.id()].tag == tag) out.push_back(o);
  return out;
}

// The first active camera named "Main Camera" by creation, else the first active camera. Asked
// for every point put on screen, so it looks without building the list of all objects.
Object World::mainCamera() const {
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

void World::setActive(Object o, bool on) {
  ObjectData& d = data(o);
  if (d.activeSelf == on) return;
  const bool was = o.active();
  d.activeSelf = on;
  if (was == o.active()) return;
  // Tell every script below that just changed.
  std::vector<uint32_t> stack{o.id()};
  while (!stack.empty()) {
    uint32_t i = stack.back();
    stack.pop_back();
    // Children switched off by themselves stay as they were.
    if (i != o.id() && !objects_[i].activeSelf) continue;
    std::vector<Script*> scripts;
    for (auto& s : objects_[i].scripts) scripts.push_back(s.get());
    for (Script* s : scripts) {
      if (s->destroyed_) continue;
      if (on) {
        if (!s->awoken_) {
          s->awoken_ = true;
          guarded(s, "awake", [s] { s->awake(); });
        }
        if (s->enabled_) guarded(s, "onEnable", [s] { s->onEnable(); });
      } else {
        endChainsOf(s);
        if (s->enabled_) guarded(s, "onDisable", [s] { s->onDisable(); });
      }
    }
    for (uint32_t c : objects_[i].children) stack.push_back(c);
  }
}

Script& World::addScript(Object o, const ScriptType& type) {
  std::unique_ptr<Script> s = type.make();
  Script* raw = s.get();
  raw->self_ = o;
  raw->type_ = &type;
  data(o).scripts.push_back(std::move(s));
  toStart_.push_back(raw);
  if (!building_ && o.active()) {
    raw->awoken_ = true;
    guarded(raw, "awake", [raw] { raw->awake(); });
  }
  return *raw;
}

void World::destroyScript(Script& s) {
  if (s.destroyed_) return;
  s.destroyed_ = true;
  endChainsOf(&s);
  ObjectData& d = objects_[s.self_.id()];
  auto it =
      std::find_if(d.scripts.begin(), d.scripts.end(), [&](auto& p) { return p.get() == &s; });
  if (it != d.scripts.end()) {
    graveyard_.push_back(std::move(*it));
    d.scripts.erase(it);
  }
}

void World::destroy(Object o, bool now) {
  if (!o.alive()) return;
  if (!now) {
    data(o).doomed = true;
    return;
  }
  destroyData(o.id());
}

void World::destroyData(uint32_t index) {
  ObjectData& d = objects_[index];
  if (!d.used) return;
  std::vector<uint32_t> kids = d.children;
  for (uint32_t c : kids) destroyData(c);
  ObjectData& self = objects_[index];
  for (auto& s : self.scripts) {
    s->destroyed_ = true;
    endChainsOf(s.get());
    graveyard_.push_back(std::move(s));
  }
  self.scripts.clear();
  if (self.parent != UINT32_MAX) std::erase(objects_[self.parent].children, index);
  mixer_.stopOwner(index, true);
  dropTweens(index);
  if (pressed_.id() == index) pressed_ = {};
  self.used = false;
  self.gen++;
  self.sprite.reset();
  self.collider.reset();
  self.animator.reset();
  self.particles.reset();
  self.audio.reset();
  self.camera.reset();
  self.image.reset();
  self.text.reset();
  self.uiButton.reset();
  self.mask.reset();
  self.children.clear();
  free_.push_back(index);
}

int World::drawOrder(const Object& o) const {
  const ObjectData& d = objects_[o.id()];
  if (d.sprite) return d.sprite->order;
  if (d.image) return d.image->order;
  if (d.text) return d.text->order;
  return 0;
}

// ---------------------------------------------------------------- scripts and chains

void World::guarded(Script* s, const char* what, const std::function<void()>& f) {
  Script* was = running_;
  World* wasWorld = g_current;
  running_ = s;
  g_current = this;
  std::string error;
  try {
    f();
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  running_ = was;
  g_current = wasWorld;
  if (error.empty()) return;
  const std::string obj = s && s->self_.alive() ? s->self_.name() : "?";
  fault(s ? s->typeName() : "?", obj, std::string(what) + ": " + error);
}

void World::fault(const std::string& script, const std::string& object, const std::string& what) {
  faults_.push_back({scene_, script, object, what});
  log_.warn("fault: " + faults_.back().text());
}

void World::run(Script& owner, StepChain chain) {
  auto h = chain.release();
  if (!h) return;
  auto c = std::make_unique<Chain>();
  c->h = h;
  c->alive = h.promise().alive;
  c->owner = &owner;
  c->script = owner.typeName();
  c->object = owner.object().alive() ? owner.object().name() : "?";
  // It has run to its first wait already; a dead script or a switched-off object ends it there.
  c->killed = owner.destroyed_ || !owner.object().active();
  if (h.promise().done || c->killed) {
    if (h.promise().done && h.promise().error) reportChain(*c);
    h.destroy();
    return;
  }
  chains_.push_back(std::move(c));
}

void World::reportChain(Chain& c) {
  try {
    std::rethrow_exception(c.h.promise().error);
  } catch (const std::exception& e) {
    fault(c.script, c.object, std::string("chain: ") + e.what());
  } catch (...) {
    fault(c.script, c.object, "chain: unknown error");
  }
}

void World::wait(StepChain::Handle h, double seconds, bool realTime) {
  const double now = realTime ? real_ : time_;
  const double due = seconds <= 0 ? now + kFrame * 0.5 : now + seconds;
  waiting_.push_back({h, h.promise().alive, running_, due, realTime, ++waitSeq_});
}

void World::endChainsOf(const Script* s) {
  for (auto& c : chains_)
    if (c->owner == s) c->killed = true;
}

void World::reapChains() {
  for (std::size_t i = 0; i < chains_.size();) {
    Chain& c = *chains_[i];
    const bool finished = *c.alive && c.h.promise().done;
    if (!c.killed && !finished) {
      ++i;
      continue;
    }
    if (finished && c.h.promise().error) reportChain(c);
    c.h.destroy();
    chains_.erase(chains_.begin() + static_cast<long>(i));
  }
  std::erase_if(waiting_, [](const Waiting& w) { return !*w.alive; });
}

void World::send(Object target, const std::string& message, std::optional<int> item) {
  data(target);  // a gone target is missing, like any other use of its handle
  bool answered = false;
  std::vector<Script*> scripts;
  for (auto& s : data(target).scripts) scripts.push_back(s.get());
  for (Script* s : scripts) {
    if (s->destroyed_) continue;
    auto it = s->type_->messages.find(message);
    if (it == s->type_->messages.end()) continue;
    answered = true;
    guarded(s, message.c_str(), [&] { it->second(*s, item); });
  }
  if (answered) return;
  // Named for the script that sent it, when a script did.
  Script* from = running_ && !running_->destroyed_ ? running_ : nullptr;
  fault(from ? from->typeName() : "send",
        from && from->self_.alive() ? from->self_.name() : target.name(),
        "'" + target.name() + "' has no script answering '" + message + "'");
}

void World::forEachScript(Object o, const std::function<void(Script&)>& f, const char* what) {
  if (!o.alive()) return;
  std::vector<Script*> scripts;
  for (auto& s : objects_[o.id()].scripts) scripts.push_back(s.get());
  for (Script* s : scripts)
    if (!s->destroyed_) guarded(s, what, [&] { f(*s); });
}

void World::wakeAll() {
  for (Object o : all(true)) {
    std::vector<Script*> scripts;
    for (auto& s : objects_[o.id()].scripts) scripts.push_back(s.get());
    for (Script* s : scripts) {
      if (s->destroyed_ || s->awoken_ || !o.active()) continue;
      s->awoken_ = true;
      guarded(s, "awake", [s] { s->awake(); });
    }
  }
}

// ---------------------------------------------------------------- tweens

void World::dropTweens(uint32_t index) {
  std::erase_if(tweens_, [&](auto& t) { return t->index == index; });
}

namespace {
glm::vec3 named(glm::vec3 v, const Tween& t) {
  if (t.x) v.x = *t.x;
  if (t.y) v.y = *t.y;
  if (t.z) v.z = *t.z;
  return v;
}
float nearAngle(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d;
}
}  // namespace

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
      r->from = t.local ? d.pos : o.worldPosition();
      r->to = named(r->from, t);
      break;
    case TweenKind::scale:
      r->from = d.scale;
      r->to = named(r->from, t);
      break;
    case TweenKind::rotate: {
      r->from = t.local ? d.angles : o.worldAngles();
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

bool World::tweening(Object o, TweenKind kind) const {
  if (!o.alive()) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](auto& t) { return t->index == o.id() && t->kind == kind; });
}

void World::tweenPhase(double dt) {
  std::vector<TweenRun*> runs;
  for (auto& t : tweens_) runs.push_back(t.get());
  std::vector<TweenRun*> finished;
  // Shakes swing about wherever the other kinds put the object this frame.
  for (TweenRun* r : runs)
    if (r->kind == TweenKind::shake && !r->paused && alive(r->index, r->gen))
      r->settle(objects_[r->index].angles);
  for (TweenRun* r : runs) {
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
      if (r->elapsed + kEpsilon >= time) {
        if (r->shakeRequest.loop == Loop::none) finished.push_back(r);
        r->elapsed = 0;
        continue;
      }
      const glm::vec3 a =
          glm::abs(r->shakeRequest.amount) * static_cast<float>(1 - r->elapsed / time);
      r->swing(d.angles,
               {random_.range(-a.x, a.x), random_.range(-a.y, a.y), random_.range(-a.z, a.z)});
      continue;
    }
    const Tween& t = r->request;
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
      r->elapsed = std::max(0.0, r->elapsed - t.time);
      if (t.loop == Loop::pingPong) r->backwards = !r->backwards;
    }
  }
  std::erase_if(tweens_, [&](auto& t) {
    return std::find(finished.begin(), finished.end(), t.get()) != finished.end();
  });
}

// ---------------------------------------------------------------- scenes

void World::loadScene(const std::string& name) {
  pendingScene_ = name;
}

void World::loadScene(int index) {
  if (!book_) throw Missing("no scenes");
  const std::string* name = book_->nameAt(index);
  if (!name) throw Missing("no scene at build index " + std::to_string(index));
  loadScene(*name);
}

void World::loadSceneInBackground(const std::string& name) {
  backgroundScene_ = name;
  backgroundFrames_ = 2;
}

bool World::sceneChangePending() const {
  return pendingScene_ || backgroundScene_;
}

void World::replaceScene(const std::string& name, const std::function<void()>& build) {
  for (uint32_t i = 0; i < objects_.size(); ++i) {
    ObjectData& d = objects_[i];
    if (d.used && !d.keep && d.parent == UINT32_MAX) destroyData(i);
  }
  overlaps_.clear();
  pressed_ = letGo_ = {};
  scene_ = name;
  building(build);
}

void World::building(const std::function<void()>& build, bool wake) {
  building_ = true;
  try {
    build();
  } catch (...) {
    building_ = false;
    throw;
  }
  building_ = false;
  if (wake) wakeAll();
}

void World::scenePhase() {
  if (backgroundScene_ && --backgroundFrames_ <= 0 && !pendingScene_) {
    pendingScene_ = backgroundScene_;
    backgroundScene_.reset();
  }
  if (!pendingScene_) return;
  const std::string name = *pendingScene_;
  pendingScene_.reset();
  if (!book_) throw Missing("no scenes");
  if (book_->indexOf(name) < 0) {  // the game stays where it is
    fault("scene change", name, "no scene '" + name + "' in the build");
    return;
  }
  book_->open(*this, name);
}

// ---------------------------------------------------------------- the frame

void World::step() {
  g_current = this;
  if (beforeFrame) beforeFrame();
  const double dt = kFrame * timeScale;
  ++frame_;
  time_ += dt;
  real_ += kFrame;
  inputPhase();
  physicsPhase();
  startPhase();
  updatePhase();
  chainPhase();
  tweenPhase(dt);
  animatorPhase(static_cast<float>(dt));
  particlePhase(static_cast<float>(dt));
  mixer_.advance(real_);
  destroyPhase();
  scenePhase();
}

void World::inputPhase() {
  input_.beginFrame();
  if (!adShowing_.empty()) input_.swallowBack();
  if (input_.mouseMoved()) system_.cursorVisible = true;
  if (input_.mouseWentDown()) {
    auto hit = pick(input_.mousePos());
    pressed_ = hit ? hit->object : Object();
    if (pressed_)
      forEachScript(
          pressed_,
          [](Script& s) {
            if (s.enabled()) s.onMouseDown();
          },
          "onMouseDown");
  } else if (input_.mouseHeld() && pressed_) {
    forEachScript(
        pressed_,
        [](Script& s) {
          if (s.enabled()) s.onMouseDrag();
        },
        "onMouseDrag");
  }
  if (input_.mouseWentUp() && pressed_) {
    Object was = pressed_;
    pressed_ = {};
    letGo_ = was;
    forEachScript(
        was,
        [](Script& s) {
          if (s.enabled()) s.onMouseUp();
        },
        "onMouseUp");
    clickUiButton(was);
  }
  reapChains();
}

// A UI button that can be used is clicked by a release over it; each listener is told.
void World::clickUiButton(Object o) {
  if (!o.alive() || !objects_[o.id()].uiButton || !objects_[o.id()].uiButton->interactable) return;
  auto hit = pick(input_.mousePos());
  if (!hit || !(hit->object == o)) return;
  const auto listeners = objects_[o.id()].uiButton->onClick;
  // A copy: a listener may destroy the button.
  const std::string name = o.name();  // NOLINT(performance-unnecessary-copy-initialization)
  for (const auto& f : listeners) {
    try {
      f();
    } catch (const std::exception& e) {
      fault("UiButton", name, std::string("click: ") + e.what());
    }
  }
}

void World::physicsPhase() {
  physicsClock_ += kFrame;
  while (physicsClock_ >= kPhysicsStep - kEpsilon) {
    physicsClock_ -= kPhysicsStep;
    struct Box {
      uint32_t index;
      uint64_t serial;
      glm::vec3 min, max;
    };
    std::vector<Box> boxes;
    for (uint32_t i = 0; i < objects_.size(); ++i) {
      ObjectData& d = objects_[i];
      if (!d.used || d.doomed || !d.collider || !d.collider->enabled) continue;
      Object o = handle(i);
      if (!o.active()) continue;
      Box b{i, d.serial, {}, {}};
      colliderBox(o, b.min, b.max);
      boxes.push_back(b);
    }
    // Swept along x: a box meets only those that start before it ends. The pairs are then told
    // in the order of the objects' making, the older of each pair first.
    std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.min.x < b.min.x; });
    std::vector<std::pair<const Box*, const Box*>> met;
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      const Box& p = boxes[a];
      for (std::size_t b = a + 1; b < boxes.size() && boxes[b].min.x <= p.max.x; ++b) {
        const Box& q = boxes[b];
        if (p.max.y < q.min.y || q.max.y < p.min.y || p.max.z < q.min.z || q.max.z < p.min.z)
          continue;
        if (objects_[p.index].scripts.empty() && objects_[q.index].scripts.empty()) continue;
        met.push_back(p.serial < q.serial ? std::pair{&p, &q} : std::pair{&q, &p});
      }
    }
    std::sort(met.begin(), met.end(), [](auto& a, auto& b) {
      return std::tie(a.first->serial, a.second->serial) <
             std::tie(b.first->serial, b.second->serial);
    });
    // The pairs that meet now, by serial (sorted) and by slot, side by side.
    std::vector<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    now.reserve(met.size());
    pairs.reserve(met.size());
    for (auto [p, q] : met) {
      now.push_back({p->serial, q->serial});
      pairs.push_back({p->index, q->index});
    }
    auto metBefore = [&](uint64_t sa, uint64_t sb) {
      return std::binary_search(overlaps_.begin(), overlaps_.end(), std::pair{sa, sb});
    };
    auto live = [&](uint32_t i, uint64_t serial) {
      const ObjectData& d = objects_[i];
      return d.used && d.serial == serial && d.collider && d.collider->enabled &&
             handle(i).active();
    };
    auto carried = [&](uint32_t i) {
      for (auto& s : objects_[i].scripts)
        if (s->carriesObject()) return true;
      return false;
    };
    for (auto [ia, ib] : pairs) {
      const uint64_t sa = objects_[ia].serial, sb = objects_[ib].serial;
      if (!live(ia, sa) || !live(ib, sb)) continue;
      const bool entering = !metBefore(sa, sb);
      Object a = handle(ia), b = handle(ib);
      if (entering) {
        ++enters_;
        // A thing let go since the last step was still in the hand when it met the zone.
        const bool held =
            (input_.anyDown() && (pressed_ == a || pressed_ == b)) || letGo_ == a || letGo_ == b;
        if ((carried(ia) || carried(ib)) && !held) ++unheldEnters_;
        forEachScript(
            a, [&](Script& s) { s.onTriggerEnter(b); }, "onTriggerEnter");
        if (live(ia, sa) && live(ib, sb))
          forEachScript(
              b, [&](Script& s) { s.onTriggerEnter(a); }, "onTriggerEnter");
      } else {
        forEachScript(
            a, [&](Script& s) { s.onTriggerStay(b); }, "onTriggerStay");
        if (live(ia, sa) && live(ib, sb))
          forEachScript(
              b, [&](Script& s) { s.onTriggerStay(a); }, "onTriggerStay");
      }
    }
    // Pairs that came apart while both colliders still stand raise a leave.
    std::unordered_map<uint64_t, uint32_t> bySerial;
    auto standing = [&](uint64_t serial) {
      if (bySerial.empty())
        for (uint32_t i = 0; i < objects_.size(); ++i)
          if (objects_[i].used) bySerial[objects_[i].serial] = i;
      auto it = bySerial.find(serial);
      return it != bySerial.end() && live(it->second, serial);
    };
    for (auto [sa, sb] : overlaps_) {
      if (std::binary_search(now.begin(), now.end(), std::pair{sa, sb})) continue;
      if (!standing(sa) || !standing(sb)) continue;
      Object a = handle(bySerial[sa]), b = handle(bySerial[sb]);
      forEachScript(
          a, [&](Script& s) { s.onTriggerExit(b); }, "onTriggerExit");
      if (live(a.id(), sa) && live(b.id(), sb))
        forEachScript(
            b, [&](Script& s) { s.onTriggerExit(a); }, "onTriggerExit");
    }
    // A collider switched off or gone during the step leaves its pairs silently.
    overlaps_.clear();
    for (std::size_t k = 0; k < now.size(); ++k)
      if (live(pairs[k].first, now[k].first) && live(pairs[k].second, now[k].second))
        overlaps_.push_back(now[k]);
    letGo_ = {};
    reapChains();
  }
}

void World::startPhase() {
  std::vector<Script*> due;
  std::vector<Script*> later;
  for (Script* s : toStart_) {
    if (s->destroyed_) continue;
    if (s->awoken_ && s->enabled_ && s->self_.alive() && s->self_.active())
      due.push_back(s);
    else
      later.push_back(s);
  }
  toStart_ = std::move(later);
  for (Script* s : due) {
    if (s->destroyed_) continue;
    s->started_ = true;
    guarded(s, "start", [s] { s->start(); });
  }
  reapChains();
}

void World::updatePhase() {
  for (Object o : all(true)) {
    forEachScript(
        o,
        [](Script& s) {
          if (s.enabled() && s.started_ && s.object().active()) s.update();
        },
        "update");
  }
  reapChains();
}

void World::chainPhase() {
  std::vector<Waiting> due, rest;
  for (Waiting& w : waiting_) {
    const double now = w.real ? real_ : time_;
    (now + kEpsilon >= w.due ? due : rest).push_back(w);
  }
  waiting_ = std::move(rest);
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.seq < b.seq; });
  for (Waiting& w : due) {
    reapChains();
    if (!*w.alive) continue;
    Script* was = running_;
    running_ = w.owner;
    w.h.resume();
    running_ = was;
  }
  reapChains();
}

void World::animatorPhase(float dt) {
  for (Object o : all(true)) {
    ObjectData& d = objects_[o.id()];
    if (d.animator && d.animator->enabled) {
      try {
        d.animator->advance(o, dt);
      } catch (const std::exception& e) {
        fault("Animator", d.name, e.what());
        objects_[o.id()].animator->enabled = false;
      }
    }
  }
}

void World::particlePhase(float dt) {
  for (Object o : all(true)) {
    ObjectData& d = objects_[o.id()];
    if (d.particles) d.particles->advance(o.worldPosition(), dt, random_.engine());
  }
}

void World::destroyPhase() {
  for (uint32_t i = 0; i < objects_.size(); ++i)
    if (objects_[i].used && objects_[i].doomed) destroyData(i);
  reapChains();
  std::erase_if(toStart_, [](Script* s) { return s->destroyed_; });
  graveyard_.clear();
}

// ---------------------------------------------------------------- pointer and camera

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
  p = glm::clamp(p, min, max);
  if (!cam) return {p.x, p.y, 0};
  const float half = objects_[cam.id()].camera->halfHeight;
  const glm::vec2 c = (min + max) * 0.5f;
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
  return {(min + max) * 0.5f, (max.y - min.y) / (2 * half), cam.worldPosition(), true};
}

void World::colliderScreenBox(const Object& o, glm::vec2& min, glm::vec2& max) const {
  glm::vec3 mn, mx;
  colliderBox(o, mn, mx);
  const glm::vec2 a = worldToScreen(mn), b = worldToScreen(mx);
  min = glm::min(a, b);
  max = glm::max(a, b);
}

void World::colliderBox(const Object& o, glm::vec3& min, glm::vec3& max) const {
  const BoxCollider& c = *objects_[o.id()].collider;
  const glm::mat4 m = o.worldMatrix();
  min = glm::vec3(INFINITY);
  max = glm::vec3(-INFINITY);
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner =
        c.center + c.size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1));
    min = glm::min(min, w);
    max = glm::max(max, w);
  }
}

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
