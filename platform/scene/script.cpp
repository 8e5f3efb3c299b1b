/*
 * Passes a script's calls on to the world that holds its object, and looks script types up by name
 * and alias. The methods rest on self_ and type_, which World::addScript sets once the script has
 * been made, so a constructor cannot use them. find and findTag throw Missing when nothing fits,
 * which ends the hook and becomes a fault in World::guarded.
 */
#include "platform/scene/script.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/scene/world.hpp"

namespace sm {

World& Script::world() const {
  return self_.world();
}
const std::string& Script::typeName() const {
  return type_->name;
}

void Script::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive object just the flag changes; World::setActive reads it and calls onEnable when
  // the object comes on.
  if (!self_.alive() || !self_.active()) return;
  World& w = world();
  if (on)
    w.guarded(this, "onEnable", [this] { onEnable(); });
  else
    w.guarded(this, "onDisable", [this] { onDisable(); });
}

Object Script::find(const std::string& name) const {
  Object o = world().find(name);
  if (!o) throw Missing("no active object '" + name + "'");
  return o;
}

Object Script::lookFor(const std::string& name) const {
  return world().find(name);
}

Object Script::findTag(const std::string& tag) const {
  Object o = world().findTag(tag);
  if (!o) throw Missing("no active object tagged '" + tag + "'");
  return o;
}

std::vector<Object> Script::findAllTag(const std::string& tag) const {
  return world().findAllTag(tag);
}

void Script::run(StepChain chain) {
  world().run(*this, std::move(chain));
}

std::string ScriptRegistry::className(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  // A failed demangle leaves the raw name; sm::Door gives Door.
  std::string name = status == 0 ? full.get() : type.name();
  const auto colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

const ScriptType* ScriptRegistry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ScriptRegistry::Alias* ScriptRegistry::alias(const std::string& key) const {
  auto it = aliases_.find(key);
  return it == aliases_.end() ? nullptr : &it->second;
}

}  // namespace sm
