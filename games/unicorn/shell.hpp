#pragma once
// The shell's services that the unicorn game calls.
#include "shell/ads.hpp"
#include "shell/config.hpp"
#include "shell/game_manager.hpp"
#include "shell/glint_button.hpp"
#include "shell/loading_scene.hpp"
#include "shell/sounds.hpp"

namespace sm::unicorn {
using namespace sm::shell;
}  // namespace sm::unicorn
