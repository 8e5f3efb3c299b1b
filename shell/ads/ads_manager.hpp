#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ads.hpp"
#include "platform/scene/registry.hpp"
#include "shell/ads/reload.hpp"

namespace sm {

// Talks to both ad services for the facade: the banner, the interstitial, the video ad and the
// shared rewarded video. Lives across scene loads; a second one removes itself when it wakes.
class AdsManager : public Script {
 public:
  // The live manager, or none.
  static inline AdsManager* instance = nullptr;

  ~AdsManager() override;
  void awake() override;
  void start() override;
  void update() override;

  void Banner_Default();
  void Banner_Top_Smart();
  void Banner_Bottom_Smart();
  void Banner_Top_Left();
  void Banner_Top_Right();
  void Banner_Top_Center();
  void Banner_Bottom_Left();
  void Banner_Bottom_Center();
  void Banner_Bottom_Right();
  void Hide_Banner();

  void Load_Interstitial();
  void show_interstatial();
  void Show_Moxel_Video_Ad();
  void Load_RewardBasedVideo();
  void Show_Rewarded_Video();
  bool is_reward_loaded() const;

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
  void HandleRewardBasedVideoLeftApplication();

 private:
  void replaceBanner(BannerSize size, AdPosition place);
  void attachRewardedHandlers();
  void detachRewardedHandlers();

  std::unique_ptr<BannerView> bannerView_;
  std::unique_ptr<Interstitial> interstitial_;
  RewardedVideo* rewardBasedVideo_ = nullptr;
  std::vector<int> rewardedHandlers_;  // connections on the shared rewarded video
  Reload interstitialReload_;
};

// Asks for a rewarded video into the shared object; nothing without a mobile-ads service.
void loadRewardedVideo(World& world);
// Loads the rewarded video again when a failure has made that due.
void reloadRewardedWhenDue(World& world);

}  // namespace sm
