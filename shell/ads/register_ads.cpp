#include "shell/ads/register_ads.hpp"

#include "shell/ads/ads_manager.hpp"
#include "shell/ads/eat_mask.hpp"
#include "shell/ads/reward_locks.hpp"
#include "shell/ads/stand_in_ads.hpp"
#include "shell/ads/tamsel_ads.hpp"

namespace sm {

void registerAds(ScriptRegistry& registry) {
  registry.add<TamselAds>("TamselAds");
  registry.add<AdsManager>("AdsManager");
  registry.add<Tamsel_Rewarded_Canvas>("Tamsel_Rewarded_Canvas");
  registry.add<Tamsel_Rewarded_Glint>("Tamsel_Rewarded_Glint");
  registry.add<Tamsel_Canvas>("Tamsel_Canvas");
  registry.add<Tamsel_Rewaded_vieo_Glint_finalFont>("Tamsel_Rewaded_vieo_Glint_finalFont");
  registry.add<EatScript>("EatScript");
  registry.add<AdCloseButton>("AdCloseButton");
}

}  // namespace sm
