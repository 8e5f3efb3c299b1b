#pragma once
#include "platform/scene/script.hpp"

namespace sm {

// The one door to advertising. Until the ad manager is in, every request is a quiet no-op.
class TamselAds : public Script {
 public:
  enum BannerPosition {
    TopSmart = 0,
    BottomSmart = 1,
    TopLeft = 2,
    TopCcenter = 3,
    TopRight = 4,
    BottomLeft = 5,
    BottomRight = 6,
    BottomCenter = 7,
  };
  static void ShowBanner(BannerPosition) {}
  static void Hide_Banner() {}
  static void Show_Interstatial() {}
  static void Show_Moxel_video_Ad() {}
};

}  // namespace sm
