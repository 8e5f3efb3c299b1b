/*
 * Connects the settings and the ad service to a world for as long as a Services object lives.
 */
#include "shell/services.hpp"

#include "shell/ads/reload.hpp"
#include "shell/ads/stand_in_ads.hpp"
#include "shell/settings.hpp"

namespace sm {

Services::Services(World& world, const std::filesystem::path& dataDir, bool adsOn) : world_(world) {
  // Has to come first, as `settings()` is asked about ads below.
  useSettings(Settings::read(dataDir / "settings.yaml"));
  rewardedReload() = {};
  if (adsOn && settings().adsOn) ads_ = std::make_unique<StandInAds>(world_);
  world_.setAds(ads_.get(), ads_.get());
}

Services::~Services() {
  // Members are destroyed after this body, so the world lets go of the ads before `ads_` deletes
  // them.
  world_.setAds(nullptr, nullptr);
}

}  // namespace sm
