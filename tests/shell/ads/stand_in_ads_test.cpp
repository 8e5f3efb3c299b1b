#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>

#include "platform/scene/world.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/register_ads.hpp"
#include "shell/ads/stand_in_ads.hpp"
#include "shell/ads/tamsel_ads.hpp"
#include "shell/services.hpp"

namespace sm {
namespace {

// The stand-in services on a bare 960 x 640 screen.
struct StandIn : ::testing::Test {
  // The library and the registry stand above the world that is built from them, so they are
  // destroyed after it.
  AssetLibrary assets{"/nonexistent"};
  ScriptRegistry registry;
  std::unique_ptr<World> world;
  std::unique_ptr<StandInAds> ads;

  void SetUp() override {
    registerAds(registry);
    world = std::make_unique<World>(assets, registry);
    Object cam = world->create("Main Camera");
    world->data(cam).camera = std::make_unique<Camera>();
    cam.setPosition({0, 0, -10});
    ads = std::make_unique<StandInAds>(*world);
  }
  // Faults are checked after each test, so a failing script is noticed even when the test's own
  // expectations hold. The services go before the world they were built on.
  void TearDown() override {
    EXPECT_TRUE(world->faults().empty());
    ads.reset();
  }
  // A second is 60 steps. Rounding keeps a product such as 0.1 * 60 at 6 steps even if it comes
  // out a hair below.
  void seconds(double s) {
    for (int i = 0; i < std::lround(s * 60); ++i) world->step();
  }
  std::string picked(glm::vec2 at) const {
    auto hit = world->pick(at);
    return hit ? hit->object.name() : "";
  }
};

TEST_F(StandIn, ACardHoldsTheGameStillAndClosesItselfInTime) {
  struct Case {
    const char* kind;
    double shownFor;
  };
  for (const Case c : {Case{"interstitial", 2}, Case{"video", 2}, Case{"rewarded", 5}}) {
    auto card = ads->interstitial("card");
    // All three kinds are set loading in each round, so a single wait serves whichever one is
    // shown.
    card->load(kChildRequest);
    ads->rewardedVideo().load(kChildRequest, "reward");
    ads->initialize("game", false);
    int closed = 0;
    card->onClosed.connect([&] { ++closed; });
    ads->rewardedVideo().onClosed.connect([&] { ++closed; });
    seconds(StandInAds::kLoadTime + 0.1);
    const std::string kind = c.kind;
    if (kind == "interstitial") {
      ASSERT_TRUE(card->isLoaded());
      card->show();
    } else if (kind == "video") {
      ASSERT_TRUE(ads->isReady());
      ads->show();
    } else {
      ASSERT_TRUE(ads->rewardedVideo().isLoaded());
      ads->rewardedVideo().show();
    }
    EXPECT_EQ(world->adShowing(), kind);
    // The steps go on while a card is up, yet the game's clock must not move.
    const double gameTime = world->time();
    // The two waits straddle the closing time: a card of 2 s must still be there after 1.9 s and
    // be gone after 2.1 s.
    seconds(c.shownFor - 0.1);
    EXPECT_EQ(world->adShowing(), kind);
    EXPECT_EQ(world->time(), gameTime) << kind;
    seconds(0.2);
    EXPECT_EQ(world->adShowing(), "") << kind;
    EXPECT_EQ(world->timeScale, 1);
    EXPECT_GT(world->time(), gameTime);
    // The video is shown through the service itself and fires neither of the two closing signals,
    // hence 0.
    EXPECT_EQ(closed, kind == "video" ? 0 : 1) << kind;
    // The rewarded video outlives this round, but its handler refers to the local counter, so it
    // has to be dropped here.
    ads->rewardedVideo().onClosed = {};
  }
}

TEST_F(StandIn, TheCardTakesEveryTouchAndItsCloseButtonSkipsARewardedPlacement) {
  Object toy = world->create("toy");
  // At 20 units a side the toy fills the whole view, so a touch that the card let through would
  // land on it.
  toy.addCollider().size = {20, 20, 1};
  ads->initialize("game", false);
  seconds(StandInAds::kLoadTime + 0.1);
  std::vector<ShowResult> results;
  ads->show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
  seconds(0.1);
  EXPECT_EQ(world->adShowing(), "rewarded");
  EXPECT_EQ(picked({480, 320}), "ad_card");
  const glm::vec2 close = world->worldToScreen(world->find("ad_close").worldPosition());
  EXPECT_EQ(picked(close), "ad_close");

  // The press and the release get 3 steps each, so that both are seen.
  world->input().fingerDown(0, close);
  seconds(0.05);
  world->input().fingerUp(0);
  seconds(0.05);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::skipped});
  EXPECT_EQ(world->adShowing(), "");
  EXPECT_EQ(picked({480, 320}), "toy");

  // Another load time passes before the second show; left alone for its full time, that one must
  // end as finished, not skipped.
  seconds(StandInAds::kLoadTime);
  ads->show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
  seconds(StandInAds::kRewardedCardTime + 0.1);
  EXPECT_EQ(results.back(), ShowResult::finished);
}

TEST_F(StandIn, ABannerShowsInItsBoxOnceLoadedAndTakesNoTaps) {
  auto early = ads->banner("b", BannerSize::standard, AdPosition::topLeft);
  early->load(kChildRequest);
  early->hide();  // hidden before it loaded: stays hidden
  seconds(1);
  EXPECT_FALSE(world->bannerBox());

  auto top = ads->banner("b", BannerSize::standard, AdPosition::topRight);
  top->load(kChildRequest);
  seconds(0.1);
  EXPECT_FALSE(world->bannerBox());
  seconds(StandInAds::kLoadTime);
  // The box holds left, top, right and bottom in pixels from the top left corner: here 213 wide
  // and 34 high.
  EXPECT_EQ(world->bannerBox(), glm::vec4(747, 0, 960, 34));
  EXPECT_EQ(picked({850, 17}), "");
  top->hide();
  EXPECT_FALSE(world->bannerBox());

  auto bottom = ads->banner("b", BannerSize::smart, AdPosition::bottom);
  bottom->load(kChildRequest);
  seconds(StandInAds::kLoadTime + 0.1);
  EXPECT_EQ(world->bannerBox(), glm::vec4(0, 606, 960, 640));
  // Dropping the banner object, without hiding it first, must clear the box too.
  bottom.reset();
  EXPECT_FALSE(world->bannerBox());
}

// With ads off, by the caller or by the settings, the game has no ad service at all.
TEST(AdsOff, NothingIsEverLoaded) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("ads-off-" + std::to_string(getpid()));
  fs::create_directories(dir);
  AssetLibrary assets(dir);
  ScriptRegistry registry;
  registerAds(registry);
  // Either switch must be enough by itself: first the settings say off while the caller allows
  // ads, then the other way round.
  for (auto [file, caller] : {std::pair{"ads: off\n", true}, std::pair{"ads: on\n", false}}) {
    std::ofstream(dir / "settings.yaml") << file;
    World world(assets, registry);
    Services services(world, dir, caller);
    EXPECT_EQ(world.mobileAds(), nullptr);
    EXPECT_EQ(world.videoAds(), nullptr);
    world.building([&] {
      Object o = world.create("ads");
      o.addScript<TamselAds>();
      o.addScript<AdsManager>();
    });
    for (int i = 0; i < 60; ++i) world.step();
    // The static calls find no service behind them; they must do nothing and leave no fault.
    TamselAds::ShowBanner(TamselAds::TopRight);
    TamselAds::Show_Interstatial();
    TamselAds::Show_Moxel_video_Ad();
    for (int i = 0; i < 60; ++i) world.step();
    EXPECT_FALSE(world.bannerBox());
    EXPECT_EQ(world.adShowing(), "");
    EXPECT_TRUE(world.faults().empty());
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sm
