/*
 * Declares the single call that registers the unicorn game's scripts.
 */
#pragma once
#include "platform/scene/registry.hpp"

namespace sm::unicorn {

void registerScripts(ScriptRegistry& registry);

}  // namespace sm::unicorn
