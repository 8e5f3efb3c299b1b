#pragma once
#include "platform/scene/registry.hpp"

namespace sm {

// The app's main menu: a banner, the play button rolls in, and play leads to the launcher.
class main_scene : public Script {
 public:
  static void describe(Describe<main_scene>& d) {
    d.message("go_play", &main_scene::go_play)
        .message("rate_us", &main_scene::rate_us)
        .message("more_fun", &main_scene::more_fun)
        .message("Policy", &main_scene::Policy);
  }
  void start() override { run(bringPlayIn()); }
  StepChain go_play();
  void rate_us();
  void more_fun();
  void Policy();

 private:
  StepChain bringPlayIn();
};

// One game button of the launcher (its scene number), and the back key's pop-up.
class MergeGameController : public Script {
 public:
  int SetNextScene = 0;
  Object GenericPopup;

  static void describe(Describe<MergeGameController>& d) {
    d.field("SetNextScene", &MergeGameController::SetNextScene)
        .field("GenericPopup", &MergeGameController::GenericPopup)
        .message("LoadLevel", &MergeGameController::LoadLevel)
        .message("GenericePopupController", &MergeGameController::GenericePopupController);
  }
  void update() override;
  void LoadLevel();
  void GenericePopupController();

 private:
  bool isActive = false;
};

// Does nothing at all.
class NewBehaviourScript : public Script {};

}  // namespace sm
