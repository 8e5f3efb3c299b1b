/*
 * Declares the one call that fills a registry with shell scripts.
 */
#pragma once
#include "platform/scene/registry.hpp"

namespace sm::shell {

void registerScripts(ScriptRegistry& registry);

}  // namespace sm::shell
