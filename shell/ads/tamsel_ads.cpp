/*
 * Passes ad requests from the game on to the live AdsManager and holds the ids that scenes set.
 * The calls do nothing while there is no manager, so callers need not check for one.
 */
#include "shell/ads/tamsel_ads.hpp"

#include "platform/scene/world.hpp"
#include "shell/ads/ads_manager.hpp"

namespace sm {

void TamselAds::describe(Describe<TamselAds>& d) {
  d.field("AndroidAppID", &TamselAds::AndroidAppID)
      .field("AndroidBannerID", &TamselAds::AndroidBannerID)
      .field("AndroidInterstatialID", &TamselAds::AndroidInterstatialID)
      .field("AndroidRewardedID", &TamselAds::AndroidRewardedID)
      .field("MoxelAndroidID", &TamselAds::MoxelAndroidID)
      .message("Show_Rewarded_Video", &TamselAds::Show_Rewarded_Video);
}

void TamselAds::awake() {
  // Until this has run, app_id and the other four do not hold the values of the described fields.
  app_id = AndroidAppID;
  banner_id = AndroidBannerID;
  interstatial_id = AndroidInterstatialID;
  rewarded_id = AndroidRewardedID;
  moxel_ad_id = MoxelAndroidID;
}

void TamselAds::ShowBanner(int pos) {
  using Op = void (AdsManager::*)();
  // The position indexes this table directly: 0 gives Banner_Top_Smart and 7 Banner_Bottom_Center.
  // Order and length must therefore match the position values from TopSmart to BottomCenter.
  static constexpr Op kBanners[] = {
      &AdsManager::Banner_Top_Smart,    &AdsManager::Banner_Bottom_Smart,
      &AdsManager::Banner_Top_Left,     &AdsManager::Banner_Top_Center,
      &AdsManager::Banner_Top_Right,    &AdsManager::Banner_Bottom_Left,
      &AdsManager::Banner_Bottom_Right, &AdsManager::Banner_Bottom_Center};
  // Keeps the index inside the table; a position out of range is only logged, and the banner on
  // screen stays.
  if (pos < TopSmart || pos > BottomCenter) {
    if (World* w = World::current()) w->log().line("Default Banner");
    return;
  }
  // Named first: GCC 12's bounds check misreads a call through an indexed member pointer.
  const Op show = kBanners[pos];
  if (AdsManager* m = AdsManager::instance) (m->*show)();
}

void TamselAds::Hide_Banner() {
  if (AdsManager* m = AdsManager::instance) m->Hide_Banner();
}

void TamselAds::Show_Interstatial() {
  if (AdsManager* m = AdsManager::instance) m->show_interstatial();
}

void TamselAds::Show_Moxel_video_Ad() {
  if (AdsManager* m = AdsManager::instance) m->Show_Moxel_Video_Ad();
}

void TamselAds::Show_Rewarded_Video() {
  if (AdsManager* m = AdsManager::instance) m->Show_Rewarded_Video();
}

}  // namespace sm
