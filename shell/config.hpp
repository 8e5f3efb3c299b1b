#pragma once
#include <string>

#include "platform/scene/object.hpp"

namespace sm::quorin_namespace {

// One-line helpers for scene scripts: each finds an active object by its exact name and
// switches, plays, places or moves it. A missing object ends the calling hook with a fault.
class Config {
 public:
  static void animation_bool(const std::string& ob, bool flag);
  static void box_collider_bool(const std::string& ob, bool flag);
  static void btn_bool(const std::string& ob, bool flag);
  static void sprite_renderer_bool(const std::string& ob, bool flag);
  // 0 stops, 1 plays, anything else does nothing.
  static void action_particle(const std::string& ob, int i);
  // 1 plays from the start, anything else stops.
  static void play_sound(const std::string& ob, int i);
  static void add_drag(const std::string& ob);
  static void _destroy_drag(const std::string& ob);
  static void _set_position(const std::string& ob, float x, float y);
  static void _change_sprite(const std::string& ob, SpriteRef sp);
  static void _change_layer(const std::string& ob, int order);
  static void change_parent(const std::string& ob, const std::string& parent);

  // Linear tweens; moves are local, scales have no space, `z_rotate` turns in the world.
  static void move_obj(const std::string& ob, float x, float y, float time);
  static void move_obj_loop(const std::string& ob, float x, float y, float time);
  static void move_obj_y(const std::string& ob, float y, float time);
  static void move_obj_x(const std::string& ob, float x, float time);
  static void move_gameObject(Object ob, float x, float y, float time);
  static void scale_obj_y(const std::string& ob, float y, float time);
  static void scale_obj(const std::string& ob, float x, float y, float time);
  static void scale_obj_loop(const std::string& ob, float x, float y, float time);
  static void z_rotate(const std::string& ob, float rotate_z, float time);
  static void z_rotate_local(const std::string& ob, float rotate_z, float time);
  static void z_rotate_local_pingpong(const std::string& ob, float rotate_z, float time);
};

}  // namespace sm::quorin_namespace
