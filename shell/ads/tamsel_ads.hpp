#pragma once
#include <string>

#include "platform/ads/ads.hpp"
#include "platform/scene/registry.hpp"
#include "shell/settings.hpp"

namespace sm {

// Every request the game sends to the ad services is marked as directed at children.
inline constexpr AdRequest kChildRequest{.childDirected = true};

// The one door to advertising: publishes the ad ids when it wakes and forwards each request to
// the live ad manager; with none, a request does nothing.
class TamselAds : public Script {
 public:
  enum BannerPosition {
    TopSmart,
    BottomSmart,
    TopLeft,
    TopCcenter,
    TopRight,
    BottomLeft,
    BottomRight,
    BottomCenter
  };

  // Scene-set, taken from the settings file unless a scene says otherwise.
  std::string AndroidAppID = settings().ads.app;
  std::string AndroidBannerID = settings().ads.banner;
  std::string AndroidInterstatialID = settings().ads.interstitial;
  std::string AndroidRewardedID = settings().ads.rewarded;
  std::string MoxelAndroidID = settings().ads.videoGame;

  // The published ids, kept for the life of the process.
  static inline std::string app_id;
  static inline std::string banner_id;
  static inline std::string interstatial_id;
  static inline std::string rewarded_id;
  static inline std::string moxel_ad_id;

  static void describe(Describe<TamselAds>& d);
  void awake() override;

  static void ShowBanner(int pos);
  static void Hide_Banner();
  static void Show_Interstatial();
  static void Show_Moxel_video_Ad();
  void Show_Rewarded_Video();
};

}  // namespace sm
