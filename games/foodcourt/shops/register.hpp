#pragma once
#include "platform/scene/registry.hpp"

namespace sm::foodcourt::shops {

// The fast-food, pizza and ice-cream kitchens.
void registerScripts(ScriptRegistry& registry);

}  // namespace sm::foodcourt::shops
