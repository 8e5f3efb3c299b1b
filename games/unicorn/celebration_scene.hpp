#pragma once
#include "platform/scene/registry.hpp"

namespace sm::unicorn {

// The dressed unicorn walks in, friends gather round, it jumps and flies off; home ends the game.
class celebration_scene : public Script {
 public:
  static void describe(Describe<celebration_scene>& d) {
    d.message("go_home", &celebration_scene::go_home);
  }
  void start() override;
  void go_home();

 private:
  StepChain celebrate();
  void unicornPlays(const std::string& state, bool fromStill);
};

}  // namespace sm::unicorn
