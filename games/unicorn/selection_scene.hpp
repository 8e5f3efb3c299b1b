#pragma once
#include "platform/scene/registry.hpp"

namespace sm::unicorn {

// The first screen of the unicorn game: tap the unicorn to go and dress it.
class selection_scene : public Script {
 public:
  static void describe(Describe<selection_scene>& d) {
    d.message("selected_unicorn", &selection_scene::selected_unicorn);
  }
  void start() override;
  void selected_unicorn();

 private:
  StepChain settle();
};

}  // namespace sm::unicorn
