/*
 * Runs the banner, interstitial and video ads through services fetched from the World, any of
 * which may be null and is then skipped. start initializes the services, prepares a hidden banner
 * and the first interstitial, and sets rewardBasedVideo_, which the rewarded methods depend on. Ad
 * events come back through connected handlers that log them; load results also go to a reload
 * timer. update polls those timers each time it runs and loads again when one is due.
 */
#include "shell/ads/ads_manager.hpp"

#include <charconv>

#include "platform/scene/world.hpp"
#include "shell/ads/tamsel_ads.hpp"

namespace sm {

// Needs only a World, so a rewarded video can be requested without an AdsManager.
void loadRewardedVideo(World& world) {
  if (MobileAds* ads = world.mobileAds())
    ads->rewardedVideo().load(kChildRequest, TamselAds::rewarded_id);
}

void reloadRewardedWhenDue(World& world) {
  // This timer is reached through a free function, while the interstitial timer is a member of the
  // manager.
  if (rewardedReload().due(world.realTime())) loadRewardedVideo(world);
}

AdsManager::~AdsManager() {
  // A duplicate destroyed by awake gets here too, and must not clear the pointer to the manager
  // that stays.
  if (instance == this) instance = nullptr;
  // The handlers capture `this`, and the rewarded video belongs to the service, so they must be
  // cut before the object is gone.
  detachRewardedHandlers();
}

void AdsManager::awake() {
  // The first manager stays and a later one destroys itself. The return follows at once because
  // nothing of this object may be touched after destroyNow.
  if (instance) {
    object().destroyNow();
    return;
  }
  object().keepAcrossLoads();
  instance = this;
}

void AdsManager::start() {
  MobileAds* mobile = world().mobileAds();
  // Initialization comes before the banner and interstitial requests below, which use the same
  // service.
  if (mobile) mobile->initialize(TamselAds::app_id);
  Banner_Default();
  if (VideoAds* video = world().videoAds()) video->initialize(TamselAds::moxel_ad_id, false);
  Load_Interstitial();
  // Until this is set, is_reward_loaded answers false and no rewarded handlers are attached. No
  // rewarded video is requested here; the first load comes from Load_RewardBasedVideo or a due
  // timer.
  if (mobile) rewardBasedVideo_ = &mobile->rewardedVideo();
}

void AdsManager::update() {
  if (interstitialReload_.due(world().realTime())) Load_Interstitial();
  reloadRewardedWhenDue(world());
}

// ---------------------------------------------------------------- banners

void AdsManager::Banner_Default() {
  MobileAds* ads = world().mobileAds();
  if (!ads) return;
  bannerView_ = ads->banner(TamselAds::banner_id, BannerSize::standard, AdPosition::topLeft);
  bannerView_->load(kChildRequest);
  // Hidden right after its load is requested, so start puts no banner on screen. The placement
  // methods ask for a new view and leave it unhidden.
  bannerView_->hide();
}

void AdsManager::replaceBanner(BannerSize size, AdPosition place) {
  MobileAds* ads = world().mobileAds();
  if (!ads) return;
  // The old view is hidden first, because after the assignment bannerView_ no longer refers to it.
  // Without an ad service the method has already returned and changes nothing.
  if (bannerView_) bannerView_->hide();
  bannerView_ = ads->banner(TamselAds::banner_id, size, place);
  bannerView_->load(kChildRequest);
}

// The placement methods from here to Banner_Bottom_Right differ only in size and position. Each
// call requests and loads a new view, even for the place already in use.
void AdsManager::Banner_Top_Smart() {
  replaceBanner(BannerSize::smart, AdPosition::top);
}
void AdsManager::Banner_Bottom_Smart() {
  replaceBanner(BannerSize::smart, AdPosition::bottom);
}
void AdsManager::Banner_Top_Left() {
  replaceBanner(BannerSize::standard, AdPosition::topLeft);
}
void AdsManager::Banner_Top_Right() {
  replaceBanner(BannerSize::standard, AdPosition::topRight);
}
void AdsManager::Banner_Top_Center() {
  replaceBanner(BannerSize::standard, AdPosition::top);
}
void AdsManager::Banner_Bottom_Left() {
  replaceBanner(BannerSize::standard, AdPosition::bottomLeft);
}
void AdsManager::Banner_Bottom_Center() {
  replaceBanner(BannerSize::standard, AdPosition::bottom);
}
void AdsManager::Banner_Bottom_Right() {
  replaceBanner(BannerSize::standard, AdPosition::bottomRight);
}

void AdsManager::Hide_Banner() {
  // bannerView_ is null before start and stays so without an ad service.
  if (bannerView_) bannerView_->hide();
}

// ---------------------------------------------------------------- interstitial and videos

void AdsManager::Load_Interstitial() {
  MobileAds* ads = world().mobileAds();
  if (!ads) return;
  interstitial_ = ads->interstitial(TamselAds::interstatial_id);
  // The handlers are connected before load is called, so that a result reported during the call is
  // not missed. They are connected on every load, to the interstitial just obtained.
  interstitial_->onLoaded.connect([this] { HandleOnAdLoaded(); });
  interstitial_->onFailedToLoad.connect(
      [this](const std::string& m) { HandleOnAdFailedToLoad(m); });
  interstitial_->onOpened.connect([this] { HandleOnAdOpened(); });
  interstitial_->onClosed.connect([this] { HandleOnAdClosed(); });
  interstitial_->onLeftApplication.connect([this] { HandleOnAdLeavingApplication(); });
  interstitial_->load(kChildRequest);
}

void AdsManager::show_interstatial() {
  if (interstitial_ && interstitial_->isLoaded()) {
    interstitial_->show();
    // Requests the next interstitial as soon as this one is shown, so that it has time to load.
    Load_Interstitial();
  } else {
    // With no interstitial ready, the other video service gets its chance. This path requests no
    // new interstitial; that is left to the reload timer.
    Show_Moxel_Video_Ad();
  }
}

void AdsManager::Show_Moxel_Video_Ad() {
  VideoAds* video = world().videoAds();
  // When this video is not ready either, nothing is shown and the caller is not told.
  if (video && video->isReady()) video->show();
}

void AdsManager::Load_RewardBasedVideo() {
  loadRewardedVideo(world());
  // May run on every load, since attachRewardedHandlers does nothing once its list is filled.
  attachRewardedHandlers();
}

void AdsManager::Show_Rewarded_Video() {
  // Also covers a null rewardBasedVideo_, which the next line dereferences.
  if (!is_reward_loaded()) return;
  rewardBasedVideo_->show();
  Load_RewardBasedVideo();
}

bool AdsManager::is_reward_loaded() const {
  return rewardBasedVideo_ && rewardBasedVideo_->isLoaded();
}

// Attached once: each handler answers each event once, however often videos are loaded.
void AdsManager::attachRewardedHandlers() {
  // The pointer is null before start or without an ad service; a filled list means the handlers
  // are already attached.
  if (!rewardBasedVideo_ || !rewardedHandlers_.empty()) return;
  RewardedVideo& v = *rewardBasedVideo_;
  // The order matters: detachRewardedHandlers finds each connection by its index in this list.
  rewardedHandlers_ = {
      v.onLoaded.connect([this] { HandleRewardBasedVideoLoaded(); }),
      v.onFailedToLoad.connect(
          [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); }),
      v.onOpened.connect([this] { HandleRewardBasedVideoOpened(); }),
      v.onStarted.connect([this] { HandleRewardBasedVideoStarted(); }),
      v.onRewarded.connect(
          [this](const std::string& t, double a) { HandleRewardBasedVideoRewarded(t, a); }),
      v.onClosed.connect([this] { HandleRewardBasedVideoClosed(); }),
      v.onLeftApplication.connect([this] { HandleRewardBasedVideoLeftApplication(); }),
  };
}

void AdsManager::detachRewardedHandlers() {
  MobileAds* ads = object().world().mobileAds();
  // A manager that never attached anything, such as a duplicate, has an empty list, and the
  // indexing below would run past its end.
  if (!ads || rewardedHandlers_.empty()) return;
  RewardedVideo& v = ads->rewardedVideo();
  // The indexes follow the list in attachRewardedHandlers, so 4 is onRewarded. An event added or
  // moved there must be changed here too. The list is not emptied, which suits the destructor;
  // after a call from elsewhere, attachRewardedHandlers would refuse to attach again.
  v.onLoaded.disconnect(rewardedHandlers_[0]);
  v.onFailedToLoad.disconnect(rewardedHandlers_[1]);
  v.onOpened.disconnect(rewardedHandlers_[2]);
  v.onStarted.disconnect(rewardedHandlers_[3]);
  v.onRewarded.disconnect(rewardedHandlers_[4]);
  v.onClosed.disconnect(rewardedHandlers_[5]);
  v.onLeftApplication.disconnect(rewardedHandlers_[6]);
}

// ---------------------------------------------------------------- events

void AdsManager::HandleOnAdLoaded() {
  world().log().line("HandleAdLoaded event received");
  interstitialReload_.loaded();
}

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
  world().log().line("HandleFailedToReceiveAd event received with message: " + message);
  // With no network the failure is logged but not passed to the timer. The rewarded handler makes
  // no such test and reports each failure.
  if (world().system().reachability() == Reachability::notReachable) return;
  world().log().line("Internet connected");
  interstitialReload_.failed(world().realTime());
}

void AdsManager::HandleOnAdOpened() {
  world().log().line("HandleAdOpened event received");
}
void AdsManager::HandleOnAdClosed() {
  world().log().line("HandleAdClosed event received");
}
void AdsManager::HandleOnAdLeavingApplication() {
  world().log().line("HandleAdLeavingApplication event received");
}

void AdsManager::HandleRewardBasedVideoLoaded() {
  world().log().line("HandleRewardBasedVideoLoaded event received");
  rewardedReload().loaded();
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  world().log().line("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  // Real time is used here and in reloadRewardedWhenDue, so both sides of the timer read the same
  // clock.
  rewardedReload().failed(world().realTime());
}

void AdsManager::HandleRewardBasedVideoOpened() {
  world().log().line("HandleRewardBasedVideoOpened event received");
}
void AdsManager::HandleRewardBasedVideoStarted() {
  world().log().line("HandleRewardBasedVideoStarted event received");
}
void AdsManager::HandleRewardBasedVideoClosed() {
  world().log().line("HandleRewardBasedVideoClosed event received");
}

// The amount in its shortest exact form: 2.5, 10, 1234567.
void AdsManager::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
  char text[32];
  // The shortest form of a double takes at most 24 characters, so 32 are enough and the error code
  // is not checked. to_chars adds no terminating null, hence the string built from two pointers.
  const auto end = std::to_chars(text, text + sizeof text, amount).ptr;
  // The reward is only logged; this handler grants nothing to the player.
  world().log().line("HandleRewardBasedVideoRewarded event received for " + std::string(text, end) +
                     " " + type);
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
  world().log().line("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace sm
