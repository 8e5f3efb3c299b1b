/*
 * Stops the opening content animation after three seconds and, when the unicorn is tapped, goes to
 * scene 2 through the loading scene.
 */
#include "games/unicorn/selection_scene.hpp"

#include "games/unicorn/shell.hpp"
#include "platform/scene/world.hpp"

namespace sm::unicorn {

void selection_scene::start() {
  run(settle());
}

StepChain selection_scene::settle() {
  TamselAds::Hide_Banner();
  co_await seconds(3);
  find("uniContent").animator().enabled = false;
}

void selection_scene::selected_unicorn() {
  click();
  LoadingScene::SceneNumber = 2;
  world().loadScene("LoadingScene");
}

}  // namespace sm::unicorn
