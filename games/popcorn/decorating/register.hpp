#pragma once
#include "platform/scene/registry.hpp"

namespace sm::popcorn {

// Every script of the popcorn game, and the call-out scripts that other menus carry.
void registerScripts(ScriptRegistry& registry);

}  // namespace sm::popcorn
