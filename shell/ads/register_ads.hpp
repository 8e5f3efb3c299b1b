#pragma once
#include "platform/scene/registry.hpp"

namespace sm {

// The ads facade, the ad manager, the reward locks, the eat mask and the ad card's close button.
void registerAds(ScriptRegistry& registry);

}  // namespace sm
