#pragma once
#include "platform/scene/registry.hpp"

namespace sm::foodcourt {

// The title, the hub, and the barbecue and traditional kitchens.
void registerScripts(ScriptRegistry& registry);

}  // namespace sm::foodcourt
