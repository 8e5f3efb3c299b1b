/*
 * Checks the button-click service and the background tune against a live test world. Each scene is
 * built with two objects, one holding the clicks and one the looping tune, then run for some
 * frames before the mixer's voices are read. The tests share state through the static Instance
 * pointers and through objects that outlive a scene change, so the order of scenes within a test
 * decides what is heard.
 */
#include "shell/sounds.hpp"

#include <set>

#include "tests/shell/fixture.hpp"

namespace sm::test {
namespace {

class SoundsTest : public ShellTest {
 protected:
  // A scene with the menu's two kept objects, as the scene files bring them.
  void sceneWithTune(const std::string& name, ClipRef tune, bool fallback = false) {
    world->replaceScene(name, [&] {
      Object clicks = world->create("soundss");
      clicks.addAudio();
      auto& service = clicks.addScript<BtnSoundManager>();
      // The clip list is filled inside the build callback, before any frame has run on the scene.
      service._BtnSoundList = {click[0], click[1], click[2]};
      clicks.addScript<BgSoundScript>().fallback = fallback;
      Object music = world->create("bg_sound");
      AudioSource& a = music.addAudio();
      a.clip = tune;
      a.loop = true;
      music.addScript<BgSoundScript>().fallback = fallback;
    });
    // Sources already playing are left alone, so a tune kept from an earlier scene is not
    // restarted by this loop.
    for (Object o : world->all(true))
      if (o.hasAudio() && o.audio().clip && !o.audio().playing()) o.audio().play();
    frames();
  }
  int count(const std::string& name) const {
    int n = 0;
    for (Object o : world->all(false)) n += o.name() == name;
    return n;
  }
  ClipRef click[3] = {clip("click1"), clip("click2"), clip("click3")};
  ClipRef menu = clip("music/menu"), game = clip("music/game");
};

TEST_F(SoundsTest, RepeatedPressesReachEveryClipOfTheList) {
  sceneWithTune("menu", menu);
  std::set<std::string> played;
  // Sixty presses leave room for an uneven pick: were it uniformly random, one of three clips
  // would be missed about 3 * (2/3)^60 of the time, below one in a billion.
  for (int i = 0; i < 60; ++i) BtnSoundManager::Instance->PlayBtnSound();
  for (const auto& v : world->mixer().voices())
    if (v.oneShot) played.insert(v.clip->name);
  EXPECT_EQ(played, (std::set<std::string>{"click1", "click2", "click3"}));
}

TEST_F(SoundsTest, AnEmptyListPlaysNothingAndALaterServiceTakesOver) {
  Object a = world->create("a");
  a.addAudio();
  auto& first = a.addScript<BtnSoundManager>();
  Object b = world->create("b");
  b.addAudio();
  auto& second = b.addScript<BtnSoundManager_Game4>();
  frames();
  EXPECT_EQ(BtnSoundManager::Instance, &first);
  EXPECT_EQ(BtnSoundManager_Game4::Instance, &second) << "each member has its own";
  first.PlayBtnSound();
  EXPECT_TRUE(world->mixer().voices().empty());
  // The list gets a clip before its owner is destroyed, so the silence checked below cannot come
  // from an empty list.
  first._BtnSoundList = {click[0]};
  a.destroyNow();
  BtnSoundManager::Instance->PlayBtnSound();
  frames();
  EXPECT_TRUE(world->mixer().voices().empty());
  EXPECT_EQ(BtnSoundManager::Instance, nullptr) << "a gone service is no longer called";
}

TEST_F(SoundsTest, KeptObjectsLiveOnAndDoNotPileUpOverVisits) {
  sceneWithTune("menu", menu);
  // A restarted tune would get a later end time, so an equal endsAt shows that the same voice has
  // run on through the visits.
  const double began = world->mixer().voices().front().endsAt;
  for (int visit = 0; visit < 3; ++visit) sceneWithTune("menu", menu);
  EXPECT_EQ(count("soundss"), 1);
  EXPECT_EQ(count("bg_sound"), 1);
  EXPECT_EQ(world->mixer().voices().front().endsAt, began) << "the tune plays on, unbroken";
  ASSERT_NE(BtnSoundManager::Instance, nullptr);
  EXPECT_EQ(BtnSoundManager::Instance->object(), world->find("soundss"));
  EXPECT_EQ(world->mixer().music(), std::vector<std::string>{"menu"});
}

TEST_F(SoundsTest, ExactlyOneTunePlaysWhicheverWayASceneIsReached) {
  sceneWithTune("menu", menu);
  sceneWithTune("game", game);
  EXPECT_EQ(world->mixer().music(), std::vector<std::string>{"game"}) << "a new tune";
  sceneWithTune("loading", menu, true);
  EXPECT_EQ(world->mixer().music(), std::vector<std::string>{"game"}) << "it plays on";
  // With both kept objects gone, the next fallback tune has nothing to give way to and must start
  // itself.
  world->find("bg_sound").destroy();
  world->find("soundss").destroy();
  frames();
  sceneWithTune("loading", menu, true);
  EXPECT_EQ(world->mixer().music(), std::vector<std::string>{"menu"}) << "none was left";
  sceneWithTune("menu", menu);
  EXPECT_EQ(world->mixer().music(), std::vector<std::string>{"menu"});
  EXPECT_EQ(count("bg_sound"), 1);
}

}  // namespace
}  // namespace sm::test
