#pragma once
#include "platform/scene/registry.hpp"

namespace sm::sweets::cookies_donut {

// The donut and cookie kitchens and their drop zones.
void registerScripts(ScriptRegistry& registry);

}  // namespace sm::sweets::cookies_donut
