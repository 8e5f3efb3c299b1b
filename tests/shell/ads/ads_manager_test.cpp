/*
 * Checks how the manager and the static TamselAds calls use the ad services, with ScriptedAds
 * keeping each request. A load asked for in one frame is answered just before the next, so tests
 * step the world between asking and checking. Results are read from the world's log and from the
 * counts in ScriptedAds.
 */
#include <gtest/gtest.h>

#include "tests/shell/ads/ads_fixture.hpp"

namespace sm {
namespace {

using Ads = AdsWorld;

TEST_F(Ads, StartLoadsAHiddenBannerAndAnInterstitialButNoRewardedVideo) {
  startManager();
  frames(1);
  EXPECT_EQ(ads.count("banner"), 1);
  EXPECT_EQ(ads.count("interstitial"), 1);
  EXPECT_EQ(ads.count("rewarded"), 0);
  // No failure is scripted, so the banner has loaded by now, and null means that it is hidden.
  EXPECT_EQ(ads.shownBanner(), nullptr);
  // A banner's answer in ScriptedAds only sets a flag and calls no handler, so this single line
  // comes from the interstitial.
  EXPECT_EQ(logged("HandleAdLoaded event received"), 1);
  EXPECT_EQ(TamselAds::rewarded_id, "reward-id");
}

TEST_F(Ads, EachBannerPlaceReplacesTheBannerBefore) {
  startManager();
  struct Case {
    TamselAds::BannerPosition pos;
    BannerSize size;
    AdPosition place;
  };
  const Case cases[] = {
      {TamselAds::TopSmart, BannerSize::smart, AdPosition::top},
      {TamselAds::BottomSmart, BannerSize::smart, AdPosition::bottom},
      {TamselAds::TopLeft, BannerSize::standard, AdPosition::topLeft},
      {TamselAds::TopCcenter, BannerSize::standard, AdPosition::top},
      {TamselAds::TopRight, BannerSize::standard, AdPosition::topRight},
      {TamselAds::BottomLeft, BannerSize::standard, AdPosition::bottomLeft},
      {TamselAds::BottomRight, BannerSize::standard, AdPosition::bottomRight},
      {TamselAds::BottomCenter, BannerSize::standard, AdPosition::bottom},
  };
  for (const Case& c : cases) {
    TamselAds::ShowBanner(c.pos);
    // A banner counts as shown only once its load is answered, so each case needs a frame.
    frames(1);
    const auto* shown = ads.shownBanner();
    ASSERT_NE(shown, nullptr) << c.pos;
    // The place alone would not tell TopSmart from TopCcenter, since both sit at the top; the size
    // does.
    EXPECT_EQ(shown->size, c.size) << c.pos;
    EXPECT_EQ(shown->position, c.place) << c.pos;
  }
  TamselAds::Hide_Banner();
  EXPECT_EQ(ads.shownBanner(), nullptr);

  const int banners = ads.count("banner");
  // Numbers that stand for no position log a line each and ask for no banner.
  for (int bad : {8, -1}) TamselAds::ShowBanner(bad);
  EXPECT_EQ(logged("Default Banner"), 2);
  EXPECT_EQ(ads.count("banner"), banners);
}

TEST_F(Ads, AnInterstitialIsShownAndTheNextAskedForAtOnceElseTheVideoStandsIn) {
  AdsManager& manager = startManager();
  frames(1);
  ads.placementReady = true;
  TamselAds::Show_Interstatial();
  EXPECT_EQ(ads.interstitialShows, 1);
  // One load from the start and one asked for by the show itself. No frame has passed, so the
  // second is still unanswered.
  EXPECT_EQ(ads.count("interstitial"), 2);
  TamselAds::Show_Interstatial();  // the next one has not loaded yet
  EXPECT_EQ(ads.interstitialShows, 1);
  EXPECT_EQ(ads.videoShows, 1);

  ads.placementReady = false;
  manager.Show_Moxel_Video_Ad();
  EXPECT_EQ(ads.videoShows, 1);
}

// One failure heard: one new load; repeated failures wait 1, 2, 4 ... seconds between loads.
TEST_F(Ads, FailedInterstitialsReloadSpacedOutWhileOnline) {
  // Reloads need a reachable network: the offline test leaves this call out and sees a single
  // load.
  world->system().setReachability(Reachability::viaCarrier);
  ads.failWith = "no fill";
  startManager();
  seconds(20);
  // Loads come at about 0, 0, 1, 3, 7 and 15 seconds, so 20 seconds hold the five needed here with
  // one to spare.
  ASSERT_GE(ads.count("interstitial"), 5);
  std::vector<double> at;
  for (const auto& l : ads.loads)
    if (l.what == "interstitial") at.push_back(l.at);
  EXPECT_LT(at[1] - at[0], 0.1);
  // The shift gives 1 second for i = 2, 2 for i = 3 and 4 for i = 4. The tolerance of 0.1 seconds
  // is six frames.
  for (std::size_t i = 2; i < at.size(); ++i)
    EXPECT_NEAR(at[i] - at[i - 1], 1 << (i - 2), 0.1) << i;
  const int failures = logged("HandleFailedToReceiveAd event received with message: no fill");
  EXPECT_EQ(failures, static_cast<int>(at.size()));
  EXPECT_EQ(logged("Internet connected"), failures);

  ads.failWith.reset();
  // After the load at 15 seconds the next wait is 16, so it falls due near 31 and well inside this
  // stretch. It works, and the quiet minute after it shows that a success ends the reloads.
  seconds(40);
  EXPECT_EQ(logged("HandleAdLoaded event received"), 1);
  const int loads = ads.count("interstitial");
  seconds(60);
  EXPECT_EQ(ads.count("interstitial"), loads);
}

TEST_F(Ads, AFailedInterstitialWhileOfflineIsNotAskedForAgain) {
  ads.failWith = "offline";
  startManager();
  seconds(10);
  EXPECT_EQ(ads.count("interstitial"), 1);
  EXPECT_EQ(logged("HandleFailedToReceiveAd event received with message: offline"), 1);
  EXPECT_EQ(logged("Internet connected"), 0);
  ads.placementReady = true;
  // The failed interstitial never became loaded, so the show falls through to the video service.
  TamselAds::Show_Interstatial();
  EXPECT_EQ(ads.videoShows, 1);
}

TEST_F(Ads, RewardedHandlersAnswerEachEventOnceHoweverOftenVideosAreLoaded) {
  AdsManager& manager = startManager();
  for (int i = 0; i < 3; ++i) manager.Load_RewardBasedVideo();
  frames(1);
  EXPECT_EQ(logged("HandleRewardBasedVideoLoaded event received"), 3);  // three loads, not nine
  EXPECT_TRUE(manager.is_reward_loaded());

  manager.Show_Rewarded_Video();
  EXPECT_EQ(ads.rewardedShows, 1);
  EXPECT_EQ(logged("HandleRewardBasedVideoOpened event received"), 1);
  EXPECT_EQ(logged("HandleRewardBasedVideoStarted event received"), 1);
  ads.rewarded.onRewarded("coins", 2.5);
  EXPECT_EQ(logged("HandleRewardBasedVideoRewarded event received for 2.5 coins"), 1);
  // A stream's default format would print this amount as 1.23457e+06; the log must keep all its
  // digits.
  ads.rewarded.onRewarded("stars", 1234567);
  EXPECT_EQ(logged("HandleRewardBasedVideoRewarded event received for 1234567 stars"), 1);

  ads.failWith = "no fill";
  // This count already holds the load that the show asked for, so only the reload adds to it.
  const int before = ads.count("rewarded");
  frames(1);  // the load asked for by the show fails; one reload follows
  EXPECT_EQ(logged("HandleRewardBasedVideoFailedToLoad event received with message: no fill"), 1);
  EXPECT_EQ(ads.count("rewarded"), before + 1);
}

TEST_F(Ads, ASecondManagerRemovesItsOwnObjectAndTheFirstStays) {
  AdsManager& first = startManager();
  Object second;
  world->building([&] {
    second = world->create("ads again");
    second.addScript<AdsManager>();
  });
  frames(1);
  EXPECT_FALSE(second.alive());
  // The first manager keeps the shared instance, and the single interstitial load shows that the
  // second left before asking for one.
  EXPECT_EQ(AdsManager::instance, &first);
  EXPECT_EQ(ads.count("interstitial"), 1);
}

TEST_F(Ads, WithoutAManagerTheFacadeDoesNothing) {
  TamselAds::ShowBanner(TamselAds::TopRight);
  TamselAds::Hide_Banner();
  TamselAds::Show_Interstatial();
  TamselAds::Show_Moxel_video_Ad();
  ads.placementReady = true;
  frames(2);
  EXPECT_TRUE(ads.loads.empty());
  EXPECT_EQ(ads.videoShows + ads.interstitialShows, 0);
}

}  // namespace
}  // namespace sm
