#include "shell/register.hpp"

#include "shell/ads/register_ads.hpp"

namespace sm::shell {

void registerScripts(ScriptRegistry& registry) {
  registerAds(registry);
}

}  // namespace sm::shell
