#pragma once
#include "platform/scene/world.hpp"

namespace sm::unicorn {

// Shows whatever sprite another renderer shows: the flapping wings copy the chosen pair.
class same_sprite : public Script {
 public:
  Object source;
  static void describe(Describe<same_sprite>& d) { d.field("source", &same_sprite::source); }
  void update() override {
    if (source) object().sprite().sprite = source.sprite().sprite;
  }
};

}  // namespace sm::unicorn
