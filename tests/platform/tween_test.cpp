/*
 * Runs tweens on objects in a real world and checks where they stand after a given number of
 * steps. Sixty steps make one second, so a tween with `time` 1 is half done after 30. The fixture
 * builds the world and one object, then each test starts tweens, steps the world and reads the
 * object back. Values on the way are compared with a tolerance, while most landings must be exact.
 */
#include <gtest/gtest.h>

#include "platform/scene/world.hpp"
#include "tests/platform/test_world.hpp"

namespace sm {
namespace {

TEST(Ease, EveryCurveHitsItsEndsExactly) {
  const Ease all[] = {Ease::easeInCirc,    Ease::linear,          Ease::easeInBounce,
                      Ease::easeOutBounce, Ease::easeInOutBounce, Ease::easeOutBack,
                      Ease::easeInOutBack, Ease::easeInElastic,   Ease::easeInOutElastic};
  // The spans cover rising, crossing zero, standing still and falling. Ends are compared exactly
  // because from + (to - from) can miss `to` by a rounding error in floats.
  const std::pair<float, float> spans[] = {{0.1f, 0.7f}, {-3.3f, 2.9f}, {5, 5}, {1.3f, -0.2f}};
  for (Ease e : all) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(easeFromNumber(static_cast<int>(e)), e);
    for (auto [from, to] : spans) {
      EXPECT_EQ(ease(e, from, to, 0), from);
      EXPECT_EQ(ease(e, from, to, 1), to);
    }
  }
  EXPECT_FLOAT_EQ(ease(Ease::linear, 2, 4, 0.25f), 2.5f);
  EXPECT_FALSE(easeFromNumber(22));
}

class TweenTest : public testing::WorldTest {
 protected:
  TweenTest() {
    // The base class leaves `world` null until `make` is called, so this has to come before
    // `create`.
    make();
    o = world->create("spoon");
  }
  Object o;
};

TEST_F(TweenTest, MoveScaleAndRotateRunSideBySideAndLand) {
  o.setPosition({1, 1, 0});
  o.moveTo({.x = 3, .time = 1});
  o.scaleTo({.x = 2, .y = 3, .time = 0.5f});
  o.rotateTo({.z = 90, .time = 1});
  // Half a second in, the move from 1 to 3 is at 2 and the turn is at 45, while the shorter
  // scaling has already ended.
  steps(30);
  EXPECT_NEAR(o.position().x, 2, 1e-4);
  EXPECT_EQ(o.position().y, 1);  // an axis left out keeps its value
  EXPECT_EQ(o.scale(), glm::vec3(2, 3, 1));
  EXPECT_NEAR(o.angles().z, 45, 1e-3);
  steps(30);
  EXPECT_EQ(o.position(), glm::vec3(3, 1, 0));
  EXPECT_EQ(o.angles().z, 90);
  EXPECT_FALSE(world->tweening(o, World::TweenKind::move));
}

TEST_F(TweenTest, RotateByCountsFullTurns) {
  o.setAngles({0, 0, 30});
  // Here z is in turns, not degrees: 2 means 720. A quarter of the time gives 180, and the end is
  // 750, not wrapped back to 30.
  o.rotateBy({.z = 2, .time = 1});
  steps(15);
  EXPECT_NEAR(o.angles().z, 30 + 180, 1e-3);
  steps(45);
  EXPECT_EQ(o.angles().z, 30 + 720);
}

TEST_F(TweenTest, LocalAndWorldMovesUnderAScaledOffsetParent) {
  Object parent = world->create("tray");
  parent.setPosition({1, 2, 0});
  parent.setScale({2, 2, 1});
  o.setParent(parent, false);
  // The parent stands at (1, 2) with scale 2, so world (5, 2) is local ((5 - 1) / 2, (2 - 2) / 2)
  // = (2, 0).
  o.moveTo({.x = 5, .y = 2, .time = 0.5f});  // world place
  steps(30);
  EXPECT_NEAR(o.worldPosition().x, 5, 1e-5);
  EXPECT_NEAR(o.position().x, 2, 1e-5);
  EXPECT_NEAR(o.position().y, 0, 1e-5);
  // With `local` the target is in the parent's space: local 1 is world 1 + 2 * 1 = 3.
  o.moveTo({.x = 1, .time = 0.5f, .local = true});
  steps(30);
  EXPECT_EQ(o.position().x, 1);
  EXPECT_NEAR(o.worldPosition().x, 3, 1e-5);
}

TEST_F(TweenTest, ShakeReturnsToRestEvenBesideARotation) {
  o.setAngles({0, 0, 10});
  o.shake({.amount = {0, 0, 20}, .time = 0.5f});
  steps(5);
  EXPECT_NE(o.angles().z, 10);
  steps(30);
  EXPECT_EQ(o.angles().z, 10);

  o.rotateTo({.z = 90, .time = 1});
  // Both tweens act on the same angles. The rotation can land on exactly 90 only if the shake
  // leaves nothing of its offset behind.
  o.shake({.amount = {0, 0, 20}, .time = 0.5f});
  steps(60);
  EXPECT_EQ(o.angles().z, 90);

  o.shake({.amount = {5, 5, 5}, .time = 2});
  // Stops the shake 10 steps into its 120, so the offset of that moment has to be taken off again.
  steps(10);
  o.stopTweens();
  EXPECT_EQ(o.angles(), glm::vec3(0, 0, 90));
}

TEST_F(TweenTest, LoopStartsAgainAndPingPongComesBack) {
  Object back = world->create("fork");
  o.moveTo({.x = 1, .time = 0.5f, .loop = Loop::loop});
  back.moveTo({.x = 1, .time = 0.5f, .loop = Loop::pingPong});
  // One way takes 30 steps, so 10 belong to the second run: the loop is at 10/30 from the start,
  // the other at 1 - 10/30 on its way back.
  steps(40);  // one way and a third
  EXPECT_NEAR(o.position().x, 1 / 3.f, 1e-4);
  EXPECT_NEAR(back.position().x, 2 / 3.f, 1e-4);
  steps(20);
  EXPECT_NEAR(back.position().x, 0, 1e-4);
  EXPECT_TRUE(world->tweening(back, World::TweenKind::move));
}

TEST_F(TweenTest, PausedWritesNothingAndResumeGoesOn) {
  o.moveTo({.x = 1, .time = 1});
  steps(30);
  o.pauseTweens();
  o.setPosition({-4, 0, 0});
  steps(30);
  EXPECT_EQ(o.position().x, -4);
  o.resumeTweens();
  // The paused steps do not count towards the time: 30 + 29 leave the move just short, and one
  // more lands it.
  steps(29);
  EXPECT_LT(o.position().x, 1);
  steps(1);
  EXPECT_EQ(o.position().x, 1);
}

TEST_F(TweenTest, AnEqualRequestIsDroppedADifferentOneReplaces) {
  const Tween to1{.x = 1, .time = 1};
  o.moveTo(to1);
  steps(30);
  // Had this restarted the move from 0.5, it would be at 0.75 after the next 30 steps.
  o.moveTo(to1);  // running: dropped, so it still ends on time
  steps(30);
  EXPECT_EQ(o.position().x, 1);

  o.moveTo({.x = 3, .time = 1});
  steps(30);
  o.pauseTweens();
  o.moveTo({.x = 3, .time = 1});  // paused: dropped, so it stays paused
  // Still at 2, halfway from 1 to 3. A resumed tween would be near 2.33 by now and a restarted one
  // near 2.17.
  steps(10);
  EXPECT_NEAR(o.position().x, 2, 1e-4);
  o.moveTo({.x = 0, .time = 0.5f});  // different: starts afresh from here
  steps(15);
  EXPECT_NEAR(o.position().x, 1, 1e-4);
  o.moveTo({.x = 7, .time = 0});  // lands at once and ends the one running
  EXPECT_EQ(o.position().x, 7);
  steps(30);
  EXPECT_EQ(o.position().x, 7);
}

TEST_F(TweenTest, ADestroyedObjectsTweenJustStops) {
  o.moveTo({.x = 1, .time = 1});
  o.shake({.amount = {0, 0, 9}, .time = 1});
  steps(5);
  o.destroyNow();
  Object reused = world->create("cup");  // may take the same slot
  // If the old tweens went by slot alone, they would pull this object towards 1 or leave it
  // turned. The checks at the end rule out both.
  reused.moveTo({.x = 2, .time = 0.5f});
  EXPECT_THROW(o.pauseTweens(), Missing);
  EXPECT_FALSE(world->tweening(o, World::TweenKind::move));
  steps(30);
  EXPECT_EQ(reused.position().x, 2);
  EXPECT_EQ(reused.angles().z, 0);
}

}  // namespace
}  // namespace sm
