#pragma once
// The shell's services that the unicorn game calls.
#include "shell/ads/tamsel_ads.hpp"
#include "shell/config.hpp"
#include "shell/game_manager.hpp"
#include "shell/glint_button.hpp"
#include "shell/loading_scene.hpp"
#include "shell/sounds.hpp"

namespace sm::unicorn {
using quorin_namespace::Config;

// The button-sound service's click; silent while no service has started.
inline void click() {
  if (BtnSoundManager::Instance) BtnSoundManager::Instance->PlayBtnSound();
}

}  // namespace sm::unicorn
