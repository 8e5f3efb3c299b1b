#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads.hpp"
#include "platform/scene/registry.hpp"

namespace sm {

class World;

// The close button on an ad card.
class AdCloseButton : public Script {
 public:
  void onMouseDown() override {
    if (onPress) onPress();
  }
  std::function<void()> onPress;
};

// Both ad services, played by the game itself with its own art and no network: a small banner
// that takes no taps, and for an interstitial or a video a card that closes itself after a few
// seconds or at its close button. The game stands still under a card. Loads complete a moment
// later, between frames.
class StandInAds : public MobileAds, public VideoAds {
 public:
  static constexpr double kLoadTime = 0.5;
  static constexpr double kCardTime = 2;
  static constexpr double kRewardedCardTime = 5;

  explicit StandInAds(World& world);
  ~StandInAds() override;

  // MobileAds
  void initialize(const std::string& appId) override;
  std::unique_ptr<BannerView> banner(const std::string& adId, BannerSize size,
                                     AdPosition position) override;
  std::unique_ptr<Interstitial> interstitial(const std::string& adId) override;
  RewardedVideo& rewardedVideo() override;

  // VideoAds
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady() const override;
  bool isReady(const std::string& placement) const override;
  void show() override;
  void show(const std::string& placement, std::function<void(ShowResult)> done) override;

  // What the stand-ins use: later deliveries, the card and the banner on screen.
  void later(std::function<void()> f);
  bool cardUp() const { return card_.has_value(); }
  // Puts a card up; `closed` is told whether it ran its full time.
  void openCard(const std::string& kind, double seconds, std::function<void(bool)> closed);
  void showBanner(const void* banner, BannerSize size, AdPosition position);
  void hideBanner(const void* banner);

 private:
  struct Card {
    Object root;
    double endsAt;
    float timeScaleBefore;
    std::function<void(bool)> closed;
  };
  struct ShownBanner {
    const void* banner;
    BannerSize size;
    AdPosition position;
  };
  void betweenFrames();
  void deliverDue();
  void closeCard(bool finished);
  void layOut();
  void layOutCard();
  void layOutBanner();
  Object makeCard();

  World& world_;
  std::shared_ptr<StandInAds*> self_;  // what the banners and interstitials reach it by
  std::unique_ptr<RewardedVideo> rewarded_;
  std::vector<std::pair<double, std::function<void()>>> due_;
  std::optional<Card> card_;
  std::optional<ShownBanner> banner_;
  Object bannerArt_;
  bool videoInitialised_ = false;
  double videoReadyAt_ = 0;
};

}  // namespace sm
