#include "games/foodcourt/hub_kitchens/court.hpp"

#include "games/foodcourt/hub_kitchens/shell_link.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

void show(Object o, bool on) {
  o.sprite().enabled = on;
}

void hide(Object o) {
  show(o, false);
}

void sound(Object o) {
  o.audio().play();
}

void burst(Object o) {
  o.particles().play();
}

void bob(Object o, float x, float y, float time) {
  o.moveTo({.x = x, .y = y, .time = time, .local = true, .loop = Loop::pingPong});
}

void pulse(Object o, float s, float time) {
  o.scaleTo({.x = s, .y = s, .time = time, .local = true, .loop = Loop::pingPong});
}

void moveLocal(Object o, float x, float y, float time, Ease ease) {
  o.moveTo({.x = x, .y = y, .time = time, .ease = ease, .local = true});
}

void scaleLocal(Object o, float s, float time) {
  o.scaleTo({.x = s, .y = s, .time = time, .local = true});
}

void zoom(const Script& s, float x, float y, float scale, float time) {
  Object bg = s.find("Back_Ground");
  moveLocal(bg, x, y, time);
  scaleLocal(bg, scale, time);
}

void takeSprite(Object to, Object from) {
  to.sprite().sprite = from.sprite().sprite;
}

namespace {

Script* scriptNamed(Object o, const std::string& type) {
  for (Script* s : o.scripts())
    if (s->typeName() == type && !s->destroyed()) return s;
  return nullptr;
}

const ScriptType& typeNamed(World& w, const std::string& name) {
  const ScriptType* t = w.registry().find(name);
  if (!t) throw Missing("script type not registered: " + name);
  return *t;
}

}  // namespace

void letCarry(Object o) {
  o.world().addScript(o, typeNamed(o.world(), "Drag"));
}

void stopCarry(Object o) {
  if (Script* drag = scriptNamed(o, "Drag")) o.world().destroyScript(*drag);
}

bool carriable(Object o) {
  return scriptNamed(o, "Drag") != nullptr;
}

void setButton(Object o, bool on) {
  Script* button = scriptNamed(o, "GlintButton");
  if (!button) throw Missing("no sprite button on '" + o.name() + "'");
  button->setEnabled(on);
}

bool done(World& w, Shop shop) {
  return w.prefs().getInt(kShopKeys[static_cast<int>(shop)]) == kDone;
}

bool allDone(World& w) {
  for (const char* key : kShopKeys)
    if (w.prefs().getInt(key) != kDone) return false;
  return true;
}

void markDone(World& w, Shop shop) {
  w.prefs().setInt(kShopKeys[static_cast<int>(shop)], kDone);
}

void openThroughLoading(World& w, int number) {
  openDirect(w, "LoadingScene", number);
}

void openDirect(World& w, const std::string& scene, int number) {
  sceneNumber() = number;
  w.loadScene(scene);
}

StepChain finishVisit(Script& s, Finish f) {
  co_await seconds(0.1);
  World& w = s.world();
  if (f.click) sound(s.find("clicks"));
  markers().home[f.kitchenMarker - 1] = 1;
  markDone(w, f.shop);
  if (*f.before) w.log().line(f.before);
  openThroughLoading(w, kHub);
  w.log().line(allDone(w) ? "moxel" : "intersitial");
  if (*f.after) w.log().line(f.after);
}

StepChain replayVisit(Script& s, int number, bool click, const char* log) {
  co_await seconds(0.1);
  if (click) sound(s.find("clicks"));
  if (*log) s.world().log().line(log);
  openThroughLoading(s.world(), number);
}

}  // namespace sm::foodcourt
