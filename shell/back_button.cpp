/*
 * Leaves the scene in the frame the back key goes down: it destroys the sound objects it finds by
 * name, asks for an ad, then loads `goToScene` in the background.
 */
#include "shell/back_button.hpp"

#include "platform/scene/world.hpp"
#include "shell/ads/tamsel_ads.hpp"
#include "shell/game_manager.hpp"

namespace sm {

void BackButton::update() {
  if (!world().input().backWentDown()) return;
  destroyIfThere("soundss");
  destroyIfThere("bg_sound");
  if (GameManager::Instance().unicorn_idt == 1) destroyIfThere("unicorn");
  TamselAds::Show_Moxel_video_Ad();
  world().loadSceneInBackground(goToScene);
}

void BackButton::destroyIfThere(const std::string& name) {
  if (Object o = lookFor(name)) o.destroy();
}

}  // namespace sm
