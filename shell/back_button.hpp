#pragma once
#include <string>

#include "platform/scene/registry.hpp"

namespace sm {

// The back key leaves the scene for `goToScene`, taking the music and clicks with it.
class BackButton : public Script {
 public:
  std::string goToScene;
  static void describe(Describe<BackButton>& d) { d.field("goToScene", &BackButton::goToScene); }
  void update() override;

 private:
  void destroyIfThere(const std::string& name);
};

}  // namespace sm
