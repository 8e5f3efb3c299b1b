/*
 * Keeps the objects, scripts and chains of a game and moves them on by one fixed frame per step().
 * The phases run in a set order, with put-off destruction and then the scene change last, after
 * the frame's hooks. Objects live in reused slots; a handle names a slot and a generation, and
 * fails once the slot has moved on. Script hooks run through guarded(), which turns an exception
 * into a fault. Removed scripts go to graveyard_ and ended chains are marked killed, so code still
 * running in them can finish; destroyPhase and reapChains free them later.
 */
#include "platform/scene/world.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/tween_run.hpp"

namespace sm {
namespace {
thread_local World* g_current = nullptr;
// Worlds alive on this thread, oldest first: when the current one goes, the newest left takes over.
thread_local std::vector<World*> g_worlds;
}  // namespace

// The two names are copied because a fault may have to be reported after the owner or its object
// has gone. alive is shared with the coroutine's promise and is read before the handle is touched.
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

World::World(AssetLibrary& assets, const ScriptRegistry& registry, uint32_t seed)
    : assets_(assets), registry_(registry), random_(seed) {
  g_current = this;
  g_worlds.push_back(this);
  system_.setLog(&log_);
}

World::~World() {
  // Chains go first, while the objects and scripts their frames may refer to still stand.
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
  // The generation outlives the reset of the slot. If slot 4 was used at generation 2, destroyData
  // left it at 3, so a handle (4, 2) stays dead though the slot is in use again.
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
  // Slots are reused, so index order says nothing about age; serial gives creation order. With
  // serials 9, 3 and 7 in slots 0 to 2 the result is slots 1, 2, 0.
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

void World::setActive(Object o, bool on) {
  ObjectData& d = data(o);
  if (d.activeSelf == on) return;
  const bool was = o.active();
  d.activeSelf = on;
  // Under a parent that is off, o is inactive before and after, so just the flag changes and no
  // hook runs.
  if (was == o.active()) return;
  // Tell every script below that just changed.
  std::vector<uint32_t> stack{o.id()};
  while (!stack.empty()) {
    uint32_t i = stack.back();
    stack.pop_back();
    // Children switched off by themselves stay as they were.
    if (i != o.id() && !objects_[i].activeSelf) continue;
    // Hooks can add or remove scripts, so the loop works on a list of its own. Removed ones sit in
    // graveyard_ until destroyPhase, which keeps the pointers readable for the destroyed_ check;
    // the other loops over scripts rest on the same rule.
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
  // During a build awake is put off to wakeAll, so that it can look up objects built after its
  // own. On an inactive object it waits for setActive. Either way start waits for startPhase.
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
    // The script may be the one running this call, so it is kept, not deleted, until destroyPhase.
    graveyard_.push_back(std::move(*it));
    d.scripts.erase(it);
  }
}

void World::destroy(Object o, bool now) {
  if (!o.alive()) return;
  if (!now) {
    // A doomed object drops out of find and all straight away, but its slot stays in use until
    // destroyPhase.
    data(o).doomed = true;
    return;
  }
  destroyData(o.id());
}

void World::destroyData(uint32_t index) {
  ObjectData& d = objects_[index];
  if (!d.used) return;
  // A copy, because each child takes itself out of this object's children as it goes.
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
  self.plan.reset();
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
  // Hooks nest: when one script's update sends to a second, running_ is the second during the
  // answer and must be the first again afterwards, or later waits and faults would be laid to the
  // wrong script. The current world is put back in the same way.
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
  // A wait of zero or less means the next frame: half a frame from now is not yet due in this one,
  // but at a timeScale of 1 the next adds a whole kFrame and passes it.
  const double due = seconds <= 0 ? now + kFrame * 0.5 : now + seconds;
  waiting_.push_back({h, h.promise().alive, running_, due, realTime, ++waitSeq_});
}

void World::endChainsOf(const Script* s) {
  // Marked, not destroyed, since the call may come from inside one of these chains; its frame must
  // last until it next waits or ends.
  for (auto& c : chains_)
    if (c->owner == s) c->killed = true;
}

void World::reapChains() {
  for (std::size_t i = 0; i < chains_.size();) {
    Chain& c = *chains_[i];
    // alive is tested first, as the promise cannot be read once the frame has gone. The index does
    // not move after an erase, because the next chain has slid into place i.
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
      // The list was made before the first awake, so an earlier one may have switched this object
      // off; setActive wakes such scripts when it comes on again.
      if (s->destroyed_ || s->awoken_ || !o.active()) continue;
      s->awoken_ = true;
      guarded(s, "awake", [s] { s->awake(); });
    }
  }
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
  // Counted down by scenePhase: set during updates, it drops to 1 at the end of that frame and to
  // 0 at the end of the next, when the scene opens, unless another change is already pending,
  // which goes first.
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
  // Cleared before the scene opens, so that one that throws is not tried again every frame, and a
  // change asked for while it is built is kept for the next.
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
  // time_ follows timeScale and real_ does not: at 0.5 game time gains half a kFrame per step, and
  // at 0 it stands still while updates and real-time waits go on.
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
  // A separate if, because press and release can fall in one frame, and then both hooks run. The
  // pressed object gets the release even if the pointer has left it; clickUiButton alone asks for
  // the pointer to be over it.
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
  // Put back before any start runs, so scripts added by a start join this list and have their turn
  // next frame.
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
  // waiting_ is set before anything resumes, because a resumed chain that waits again adds itself
  // to it; that entry is looked at next frame.
  waiting_ = std::move(rest);
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.seq < b.seq; });
  for (Waiting& w : due) {
    // The chain before may have ended this one, so dead chains are destroyed and alive is read
    // anew before each resume.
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
        // Switched off so that a broken animation gives one fault, not one per frame.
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
  // The order matters: toStart_ and the chains hold raw pointers to scripts in graveyard_, so both
  // are cleared of them before the scripts are deleted.
  reapChains();
  std::erase_if(toStart_, [](Script* s) { return s->destroyed_; });
  graveyard_.clear();
}

}  // namespace sm
