/*
 * Builds a World by hand with the shell and unicorn scripts registered, and gives tests short ways
 * to add, find and step its objects. Scripts are registered before the World is made from the
 * registry.
 */
#include "tests/games/unicorn/room.hpp"

#include "games/unicorn/register.hpp"
#include "games/unicorn/shell.hpp"
#include "shell/register.hpp"

namespace sm::unicorn {

Room::Room() {
  shell::registerScripts(registry_);
  unicorn::registerScripts(registry_);
  world_ = std::make_unique<World>(assets_, registry_);
}

Object Room::add(const std::string& name, Object parent) {
  Object o = world_->create(name, parent);
  ObjectData& d = world_->data(o);
  d.sprite = std::make_unique<SpriteRenderer>();
  d.animator = std::make_unique<Animator>();
  d.animator->initialState = "idle";
  return o;
}

Object Room::button(const std::string& name) {
  Object o = add(name);
  o.addCollider();
  o.addScript<GlintButton>();
  return o;
}

SpriteRef Room::art(const std::string& name) {
  for (const SpriteInfo& s : art_)
    if (s.name == name) return &s;
  // A deque keeps its elements in place as it grows at the end, so sprite pointers handed out
  // earlier stay valid.
  art_.push_back(SpriteInfo{.name = name});
  return &art_.back();
}

Object Room::operator[](const std::string& name) const {
  for (Object o : world_->all(false))
    if (o.name() == name) return o;
  throw Missing("no '" + name + "' in the room");
}

void Room::run(double seconds) {
  // A part frame counts as a whole one, and zero seconds steps nothing.
  for (double t = 0; t < seconds; t += World::kFrame) world_->step();
}

void Room::addSoundService() {
  Object s = add("soundss");
  s.addAudio();
  s.addScript<BtnSoundManager>();
}

}  // namespace sm::unicorn
