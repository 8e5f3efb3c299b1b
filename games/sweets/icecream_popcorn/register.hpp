#pragma once
#include "platform/scene/registry.hpp"

namespace sm::sweets::icecream_popcorn {

// The ice-cream chooser and kitchens and the popcorn kitchen.
void registerScripts(ScriptRegistry& registry);

}  // namespace sm::sweets::icecream_popcorn
