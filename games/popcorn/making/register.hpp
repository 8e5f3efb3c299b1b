#pragma once
#include "platform/scene/registry.hpp"

namespace sm::popcorn {

// The menus and the making scenes.
void registerMakingScripts(ScriptRegistry& registry);

}  // namespace sm::popcorn
