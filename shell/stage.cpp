#include "shell/stage.hpp"

#include "platform/scene/world.hpp"
#include "shell/glint_button.hpp"

namespace sm::stage {

Object named(const std::string& name) {
  World* w = World::current();
  Object o = w ? w->find(name) : Object();
  if (!o) throw Missing("no active object '" + name + "'");
  return o;
}

void show(const std::string& name) {
  named(name).sprite().enabled = true;
}
void hide(const std::string& name) {
  named(name).sprite().enabled = false;
}
void play(const std::string& name) {
  named(name).audio().play();
}
void particles(const std::string& name) {
  named(name).particles().play();
}
void touchable(const std::string& name, bool on) {
  named(name).collider().enabled = on;
}
void button(const std::string& name, bool on) {
  named(name).script<GlintButton>().setEnabled(on);
}
void animate(const std::string& name, bool on) {
  named(name).animator().enabled = on;
}

}  // namespace sm::stage
