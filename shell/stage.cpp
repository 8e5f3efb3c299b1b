/*
 * Turns short verbs into changes on an object's sprite, audio, particles, collider, button or
 * animator. A name is looked up while the verb's argument is built, so a missing object throws
 * before the verb has changed anything.
 */
#include "shell/stage.hpp"

#include "platform/scene/world.hpp"
#include "shell/glint_button.hpp"

namespace sm::stage {

Object named(const std::string& name) {
  World* w = World::current();
  // Without a current world the object stays empty, which ends in the same exception as an unknown
  // name.
  Object o = w ? w->find(name) : Object();
  if (!o) throw Missing("no active object '" + name + "'");
  return o;
}

void show(Thing t, bool on) {
  t.object().sprite().enabled = on;
}
void hide(Thing t) {
  show(t, false);
}
void sound(Thing t) {
  t.object().audio().play();
}
void silence(Thing t) {
  t.object().audio().stop();
}
void burst(Thing t) {
  t.object().particles().play();
}
void calm(Thing t) {
  t.object().particles().stop();
}
void setCollider(Thing t, bool on) {
  t.object().collider().enabled = on;
}
void setButton(Thing t, bool on) {
  t.object().script<GlintButton>().setEnabled(on);
}
void setAnimator(Thing t, bool on) {
  t.object().animator().enabled = on;
}

void zoom(Thing background, float x, float y, float scale, float time) {
  Object bg = background.object();
  bg.moveTo({.x = x, .y = y, .time = time, .ease = Ease::linear, .local = true});
  bg.scaleTo({.x = scale, .y = scale, .time = time, .local = true});
}

}  // namespace sm::stage
