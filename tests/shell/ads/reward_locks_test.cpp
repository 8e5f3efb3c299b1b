/*
 * Checks the scripts that keep an item locked until a video is shown or its key is stored. Tests
 * build UI button items or sprite items, let ScriptedAds answer, then tap or press and look at the
 * icon, the item and the stored prefs. The item's name is also its prefs key, so names must differ
 * within a test unless a stored unlock is meant to carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/ads/reward_locks.hpp"
#include "shell/glint_button.hpp"
#include "tests/shell/ads/ads_fixture.hpp"

namespace sm {
namespace {

// Icons hold pointers to these two and the tests compare addresses, so both must stay in place for
// the whole run.
const SpriteInfo kVideoArt{.name = "common/video"};
const SpriteInfo kLockArt{.name = "common/padlock"};
constexpr Color kWhite{1, 1, 1, 1};
// On a scale of 0 to 255 this is 60, 50, 50: 60 / 255 = 0.23529412 and 50 / 255 = 0.19607843.
constexpr Color kDark{0.23529412f, 0.19607843f, 0.19607843f, 1};

// Adds builders for locked items to the ads world. No manager is started here; a test that needs
// one calls startManager.
struct Locks : AdsWorld {
  // A UI button item with its icon and lock.
  template <class Lock>
  Object buttonItem(const std::string& name) {
    Object item;
    world->building([&] {
      item = world->create(name);
      world->data(item).uiButton = std::make_unique<UiButton>();
      // Starts off, so a test that finds the button interactable knows that the lock switched it
      // on.
      world->data(item).uiButton->interactable = false;
      item.addCollider();
      // The child is named after its item: "hat" gets "hat_icon", the name by which tests look it
      // up.
      Object icon = world->create(name + "_icon", item);
      world->data(icon).image = std::make_unique<UiImage>();
      icon.image().sprite = &kVideoArt;
      auto& lock = item.addScript<Lock>();
      lock.videoIcon = icon;
      lock.lockIcon = &kLockArt;
    });
    return item;
  }
  // A sprite item with a disabled collider, its icon, a pop-up and the lock.
  template <class Lock>
  Object spriteItem(const std::string& name) {
    Object item;
    world->building([&] {
      item = world->create(name);
      world->data(item).sprite = std::make_unique<SpriteRenderer>();
      // The collider and the glint button both start disabled, and an unlock must enable both.
      item.addCollider().enabled = false;
      item.addScript<GlintButton>().setEnabled(false);
      Object icon = world->create(name + "_icon", item);
      world->data(icon).sprite = std::make_unique<SpriteRenderer>();
      icon.sprite().sprite = &kVideoArt;
      Object popUp = world->create(name + "_pop");
      Object text = world->create("text", popUp);
      world->data(text).animator = std::make_unique<Animator>();
      // Starts disabled, so an enabled animator later shows that a press played the pop-up.
      world->data(text).animator->enabled = false;
      auto& lock = item.addScript<Lock>();
      lock.videoIcon = icon;
      lock.lockIcon = &kLockArt;
      lock.RewardedPopUp = text;
    });
    return item;
  }
  // A tap on the item's button, as the player gives it.
  void click(Object item) {
    // The touch goes through the input at the item's place on the screen, with a frame for the
    // finger down and one for the finger up.
    world->input().fingerDown(0, world->worldToScreen(item.worldPosition()));
    frames(1);
    world->input().fingerUp(0);
    frames(1);
  }
  // Calls the press handler directly, because a sprite item starts with its collider disabled.
  void press(Object item) { item.script<Tamsel_Rewarded_Glint>().onMouseDown(); }
  // An unlock removes the lock script, so its absence is the sign. Searching for RewardLock finds
  // the different lock kinds alike.
  bool locked(Object item) { return item.findScript<RewardLock>() != nullptr; }
};

TEST_F(Locks, AShownRewardedVideoUnlocksAtOnceAndTheUnlockOutlivesARestart) {
  const auto file = std::filesystem::temp_directory_path() / ("locks-" + std::to_string(getpid()));
  // A file left by an earlier run could already hold the "hat" key and unlock the item before the
  // tap.
  std::filesystem::remove(file);
  {
    Prefs prefs(file);
    world->setPrefs(&prefs);
    Object hat = buttonItem<Tamsel_Rewarded_Canvas>("hat");
    Object icon = hat.child("hat_icon");
    frames(2);  // started, and its video loaded
    EXPECT_TRUE(hat.uiButton().interactable);
    click(hat);
    EXPECT_EQ(ads.rewardedShows, 1);
    EXPECT_EQ(prefs.getInt("hat"), 1);  // stored before the video has been watched
    // The key is stored during the tap, but the removal of the lock and its icon is checked a
    // frame later.
    frames(1);
    EXPECT_FALSE(locked(hat));
    EXPECT_FALSE(icon.alive());
    EXPECT_TRUE(hat.uiButton().onClick.empty());
    // The world was given a pointer to prefs, which ends with this block, so the world has to go
    // first.
    world.reset();
  }
  // A new world and new Prefs on the same file act as the restart. This world has no beforeFrame
  // hook, so its loads are counted but not answered.
  world = std::make_unique<World>(assets, registry);
  world->setAds(&ads, &ads);
  Prefs again(file);
  world->setPrefs(&again);
  const int loads = ads.count("rewarded");
  Object hat = buttonItem<Tamsel_Rewarded_Canvas>("hat");
  frames(1);
  EXPECT_EQ(ads.count("rewarded"), loads + 1);  // a lock still asks once
  EXPECT_FALSE(locked(hat));
  EXPECT_TRUE(hat.uiButton().interactable);
  EXPECT_EQ(ads.rewardedShows, 1);
  std::filesystem::remove(file);
}

TEST_F(Locks, AButtonLockTakesNoTapWhileNoVideoIsThereThenPlaysThePlacement) {
  ads.failWith = "no fill";
  Object cape = buttonItem<Tamsel_Rewarded_Canvas>("cape");
  frames(2);
  EXPECT_FALSE(cape.uiButton().interactable);
  EXPECT_EQ(cape.child("cape_icon").image().sprite, &kLockArt);
  click(cape);
  EXPECT_TRUE(ads.placementsShown.empty());

  // failWith still holds, so the rewarded video stays missing and only the placement can answer
  // the next tap. The lock picks up the change within one frame.
  ads.placementReady = true;
  frames(1);
  EXPECT_EQ(cape.child("cape_icon").image().sprite, &kVideoArt);
  click(cape);
  EXPECT_EQ(ads.placementsShown, std::vector<std::string>{"rewardedVideo"});
  EXPECT_FALSE(locked(cape));
  EXPECT_EQ(ads.rewardedShows, 0);
}

TEST_F(Locks, OnlyAFinishedPlacementUnlocks) {
  struct Case {
    ShowResult result;
    const char* line;
    bool unlocked;
  };
  const Case cases[] = {
      {ShowResult::finished,
       "-----------------------------Video completed - Offer a reward to the player----------------"
       "-------",
       true},
      {ShowResult::skipped,
       "------------------------Video was skipped - Do NOT reward the "
       "player------------------------"
       "-------",
       false},
      {ShowResult::failed,
       "---------------------------------Video failed to show-------------------------------------",
       false},
  };
  ads.failWith = "no fill";  // only the placement can show
  ads.placementReady = true;
  int n = 0;
  for (const Case& c : cases) {
    // Each result gets a new item, shoe0 to shoe2, so a key stored for one cannot unlock the next.
    const std::string name = "shoe" + std::to_string(n++);
    Object shoe = spriteItem<Tamsel_Rewarded_Glint>(name);
    frames(1);
    // ScriptedAds passes this result on inside the show call, so the lock hears it during the
    // press.
    ads.result = c.result;
    press(shoe);
    frames(1);
    EXPECT_EQ(logged(c.line), 1) << name;
    EXPECT_EQ(!locked(shoe), c.unlocked) << name;
    EXPECT_EQ(world->prefs().getInt(name), c.unlocked ? 1 : 0) << name;
    EXPECT_EQ(shoe.collider().enabled, c.unlocked) << name;
    EXPECT_EQ(shoe.script<GlintButton>().enabled(), c.unlocked) << name;
  }
  EXPECT_EQ(ads.placementsShown, std::vector<std::string>(3, "rewardedVideo"));
}

TEST_F(Locks, ASpriteItemWithNoVideoIsDarkAndPressesPlayThePopUp) {
  ads.failWith = "no fill";
  Object bow = spriteItem<Tamsel_Rewarded_Glint>("bow");
  frames(2);
  EXPECT_EQ(bow.sprite().color, kDark);
  EXPECT_EQ(bow.child("bow_icon").sprite().sprite, &kLockArt);
  press(bow);
  EXPECT_EQ(logged("Clicked"), 1);
  Animator& pop = world->find("bow_pop").child("text").animator();
  EXPECT_TRUE(pop.enabled);
  EXPECT_EQ(pop.state(), "RewardedPop");

  ads.placementReady = true;
  frames(1);
  EXPECT_EQ(bow.sprite().color, kWhite);
  EXPECT_EQ(bow.child("bow_icon").sprite().sprite, &kVideoArt);
  // A video becoming ready restores the colour and the icon, but the item stays locked until one
  // is shown.
  EXPECT_TRUE(locked(bow));
}

TEST_F(Locks, EveryRequestIsChildDirectedTheLocksToo) {
  startManager();
  buttonItem<Tamsel_Rewarded_Canvas>("cape");
  spriteItem<Tamsel_Rewarded_Glint>("crown");
  frames(2);
  TamselAds::ShowBanner(TamselAds::BottomSmart);
  AdsManager::instance->Show_Rewarded_Video();
  frames(2);
  // The two locks and the manager's show each ask for a rewarded video; with fewer than three
  // requests the loop below would miss one of them.
  ASSERT_GE(ads.count("rewarded"), 3);
  for (const auto& l : ads.loads) EXPECT_TRUE(l.childDirected) << l.what;
}

TEST_F(Locks, OneFailureHeardByManyLocksLeadsToOneLoad) {
  AdsManager& manager = startManager();
  manager.Load_RewardBasedVideo();
  for (const char* name : {"a", "b", "c"}) spriteItem<Tamsel_Rewarded_Glint>(name);
  frames(1);
  ads.failWith = "no fill";
  const int before = ads.count("rewarded");
  ads.rewarded.onFailedToLoad("no fill");
  // The event is raised once and heard by the manager and three locks, which makes four lines.
  // They share one reload, so the count below grows by one and not by four.
  EXPECT_EQ(logged("HandleRewardBasedVideoFailedToLoad event received with message: no fill"), 4);
  frames(1);
  EXPECT_EQ(ads.count("rewarded"), before + 1);
  seconds(0.5);  // that load failed too: the next waits a second
  EXPECT_EQ(ads.count("rewarded"), before + 1);
  // 0.5 and 0.6 seconds are 30 and 36 frames, so the wait of 60 frames ends within this second
  // stretch.
  seconds(0.6);
  EXPECT_EQ(ads.count("rewarded"), before + 2);
}

TEST_F(Locks, ADestroyedLockLetsGoOfTheSharedVideo) {
  Object scarf = spriteItem<Tamsel_Rewarded_Glint>("scarf");
  frames(1);
  EXPECT_EQ(ads.rewarded.onFailedToLoad.size(), 1u);
  scarf.destroy();
  frames(1);
  // The rewarded video is shared and outlives the lock, so a handler left behind would run on a
  // destroyed script.
  EXPECT_EQ(ads.rewarded.onFailedToLoad.size(), 0u);
  ads.rewarded.onFailedToLoad("no fill");
  EXPECT_EQ(logged("HandleRewardBasedVideoFailedToLoad event received with message: no fill"), 0);
}

TEST_F(Locks, DisplayOnlyLocksShowTheLockUntilTheKeyIsStored) {
  // Stored before the items are built: wand finds its key and opens by itself, while star has none
  // and stays locked.
  world->prefs().setInt("wand", 1);
  Object wand = spriteItem<Tamsel_Rewaded_vieo_Glint_finalFont>("wand");
  Object star = spriteItem<Tamsel_Rewaded_vieo_Glint_finalFont>("star");
  Object bell = buttonItem<Tamsel_Canvas>("bell");
  frames(2);
  EXPECT_FALSE(locked(wand));
  EXPECT_EQ(wand.sprite().color, kWhite);
  EXPECT_TRUE(wand.collider().enabled);
  EXPECT_TRUE(wand.script<GlintButton>().enabled());

  star.collider().enabled = true;  // as a scene that lets the press through
  frames(1);
  // This kind of lock fades the item to half alpha, where the rewarded one darkens it to kDark.
  EXPECT_EQ(star.sprite().color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(star.child("star_icon").sprite().sprite, &kLockArt);
  star.script<Tamsel_Rewaded_vieo_Glint_finalFont>().onMouseDown();
  EXPECT_EQ(world->find("star_pop").child("text").animator().state(), "RewadedTxt");

  EXPECT_EQ(bell.child("bell_icon").image().sprite, &kLockArt);
  bell.uiButton().interactable = true;
  frames(1);
  EXPECT_EQ(bell.child("bell_icon").image().sprite, &kVideoArt);
  click(bell);
  EXPECT_TRUE(locked(bell));
  // No ad was asked for in the whole test, neither by building these locks nor by pressing them.
  EXPECT_TRUE(ads.loads.empty());
}

}  // namespace
}  // namespace sm
