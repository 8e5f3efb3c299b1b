#include "shell/ads/register_ads.hpp"

#include "shell/ads/ads_manager.hpp"
#include "shell/ads/eat_mask.hpp"
#include "shell/ads/reward_locks.hpp"
#include "shell/ads/stand_in_ads.hpp"
#include "shell/ads/tamsel_ads.hpp"

namespace sm {

void registerAds(ScriptRegistry& registry) {
  registry.add<TamselAds, AdsManager, Tamsel_Rewarded_Canvas, Tamsel_Rewarded_Glint, Tamsel_Canvas,
               Tamsel_Rewaded_vieo_Glint_finalFont, EatScript, AdCloseButton>();
}

}  // namespace sm
