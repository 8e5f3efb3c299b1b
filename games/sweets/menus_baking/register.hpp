#pragma once
#include "platform/scene/registry.hpp"

namespace sm::sweets {

// The menus and baking scripts of the sweets game.
void registerScripts(ScriptRegistry& registry);

}  // namespace sm::sweets
