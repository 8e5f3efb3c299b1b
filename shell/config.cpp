/*
 * Turns one-line calls from scene scripts into work on a named object. The switches and the
 * particle and sound calls pass to `stage`; the others, apart from `move_gameObject`, look the
 * object up through `named` on each call and change it directly. Nothing is kept between calls, so
 * a renamed object shows up as a fault only when a script next asks for it.
 */
#include "shell/config.hpp"

#include "platform/scene/world.hpp"
#include "shell/drag.hpp"
#include "shell/stage.hpp"

namespace sm::quorin_namespace {

using stage::named;

void Config::animation_bool(const std::string& ob, bool flag) {
  stage::setAnimator(ob, flag);
}
void Config::box_collider_bool(const std::string& ob, bool flag) {
  stage::setCollider(ob, flag);
}
void Config::btn_bool(const std::string& ob, bool flag) {
  stage::setButton(ob, flag);
}
void Config::sprite_renderer_bool(const std::string& ob, bool flag) {
  stage::show(ob, flag);
}

void Config::action_particle(const std::string& ob, int i) {
  if (i == 0) stage::calm(ob);
  if (i == 1) stage::burst(ob);
}

void Config::play_sound(const std::string& ob, int i) {
  if (i == 1)
    stage::sound(ob);
  else
    stage::silence(ob);
}

// The new drag starts with its three events empty, so a caller that wants them sets them
// afterwards.
void Config::add_drag(const std::string& ob) {
  named(ob).addScript<Drag>();
}
// Handlers set on the drag go with it; a drag added again later needs them set anew.
void Config::_destroy_drag(const std::string& ob) {
  named(ob).destroyScript<Drag>();
}
// Depth becomes 0 along with the new x and y, so an object that was layered by its z loses that.
void Config::_set_position(const std::string& ob, float x, float y) {
  named(ob).setPosition({x, y, 0});
}
void Config::_change_sprite(const std::string& ob, SpriteRef sp) {
  named(ob).sprite().sprite = sp;
}
void Config::_change_layer(const std::string& ob, int order) {
  named(ob).sprite().order = order;
}
// The parent is looked up by name as well, so both objects must be there.
void Config::change_parent(const std::string& ob, const std::string& parent) {
  named(ob).setParent(named(parent), true);
}

void Config::move_obj(const std::string& ob, float x, float y, float time) {
  named(ob).moveTo({.x = x, .y = y, .time = time, .ease = Ease::linear, .local = true});
}
void Config::move_obj_loop(const std::string& ob, float x, float y, float time) {
  named(ob).moveTo(
      {.x = x, .y = y, .time = time, .ease = Ease::linear, .local = true, .loop = Loop::loop});
}
// Leaves x out of the request, for callers that have only a height to give.
void Config::move_obj_y(const std::string& ob, float y, float time) {
  named(ob).moveTo({.y = y, .time = time, .ease = Ease::linear, .local = true});
}
void Config::move_obj_x(const std::string& ob, float x, float time) {
  named(ob).moveTo({.x = x, .time = time, .ease = Ease::linear, .local = true});
}
// Takes the object itself, so no lookup happens and a shared name does not matter.
void Config::move_gameObject(Object ob, float x, float y, float time) {
  ob.moveTo({.x = x, .y = y, .time = time, .ease = Ease::linear, .local = true});
}
void Config::scale_obj_y(const std::string& ob, float y, float time) {
  named(ob).scaleTo({.y = y, .time = time, .ease = Ease::linear});
}
void Config::scale_obj(const std::string& ob, float x, float y, float time) {
  named(ob).scaleTo({.x = x, .y = y, .time = time, .ease = Ease::linear});
}
void Config::scale_obj_loop(const std::string& ob, float x, float y, float time) {
  named(ob).scaleTo({.x = x, .y = y, .time = time, .ease = Ease::linear, .loop = Loop::loop});
}
void Config::z_rotate(const std::string& ob, float rotate_z, float time) {
  named(ob).rotateTo({.z = rotate_z, .time = time, .ease = Ease::linear});
}
// Under a parent turned by 30 about z, a `rotate_z` of 90 ends at 120 in the world here, but at 90
// with `z_rotate`.
void Config::z_rotate_local(const std::string& ob, float rotate_z, float time) {
  named(ob).rotateTo({.z = rotate_z, .time = time, .ease = Ease::linear, .local = true});
}
void Config::z_rotate_local_pingpong(const std::string& ob, float rotate_z, float time) {
  named(ob).rotateTo(
      {.z = rotate_z, .time = time, .ease = Ease::linear, .local = true, .loop = Loop::pingPong});
}

}  // namespace sm::quorin_namespace
