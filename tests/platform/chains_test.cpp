/*
 * Checks the coroutine chains that scripts run: when they begin, how their waits fall on frames,
 * in what order they resume, and what ends them. A test takes a script from a world, hands one of
 * its chain methods to run(), steps the world by frames, then reads a log, a counter or the
 * recorded faults. The body up to the first wait runs inside run() itself, so its effects show
 * before any frame is stepped. The expected numbers rest on sixty frames a second.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/world.hpp"
#include "tests/platform/test_world.hpp"

namespace sm {
namespace {

struct Counter : Script {
  std::vector<std::pair<int, uint64_t>> log;
  StepChain count() {
    log.push_back({1, world().frame()});
    co_await seconds(0.5);
    log.push_back({2, world().frame()});
    co_await seconds(0.001);
    log.push_back({3, world().frame()});
  }
};

TEST(Chains, RunToFirstWaitAtOnceThenOnTime) {
  AssetLibrary assets("/nonexistent");
  ScriptRegistry reg;
  reg.add<Counter>("Counter");
  World w(assets, reg);
  Object o = w.create("a");
  auto& c = o.addScript<Counter>();
  c.run(c.count());
  ASSERT_EQ(c.log.size(), 1u);
  // At sixty frames a second 0.5 s is 30 frames, so the second entry falls on frame 30. The wait
  // of 0.001 s is shorter than a frame but still costs one, hence 31.
  for (int i = 0; i < 40; ++i) w.step();
  ASSERT_EQ(c.log.size(), 3u);
  EXPECT_EQ(c.log[1].second, 30u);
  EXPECT_EQ(c.log[2].second, 31u);
  EXPECT_TRUE(w.faults().empty());
}

// A script whose chains are written by the test.
struct Steps : Script {
  std::vector<std::string>* log = nullptr;
  bool disabledSeen = false;
  void onDisable() override { disabledSeen = true; }

  // The name is taken by value because the coroutine keeps its parameters across the wait; a
  // reference to a caller's temporary would dangle by the time it is logged.
  StepChain waitThenLog(double t, std::string name) {
    co_await seconds(t);
    log->push_back(name);
  }
  // Counts once inside run() and once in each later frame. The counter belongs to the caller and
  // must outlive the chain.
  StepChain forever(int* ticks) {
    for (;;) {
      ++*ticks;
      co_await nextFrame();
    }
  }
  StepChain inner(bool fail) {
    log->push_back("inner begins");
    co_await seconds(0.1);
    if (fail) throw Missing("no lid on 'jar'");
    log->push_back("inner ends");
  }
  StepChain outer(bool fail) {
    log->push_back("outer begins");
    co_await inner(fail);
    log->push_back("outer goes on");
    co_await seconds(0.1);
    log->push_back("outer ends");
  }
  // With beforeWait the lookup fails while run() is still on the stack; without it, on frame 6,
  // when the world resumes the chain.
  StepChain touchMissing(bool beforeWait) {
    if (!beforeWait) co_await seconds(0.1);
    object().child("lid");
    log->push_back("after the fault");
  }
};

class ChainTest : public testing::WorldTest {
 protected:
  ChainTest() {
    registry.add<Steps>("Steps");
    make();
  }
  // This overload hides the base's steps(n), which the using-declaration below brings back; the
  // argument types then choose between them. The log is set before any chain can run.
  Steps& steps(const std::string& name, Object parent = {}) {
    auto& s = world->create(name, parent).addScript<Steps>();
    s.log = &log;
    return s;
  }
  using WorldTest::steps;
  std::vector<std::string> log;
};

TEST_F(ChainTest, EqualWaitsEndInTheOrderTheyBegan) {
  Steps& a = steps("a");
  Steps& b = steps("b");
  a.run(a.waitThenLog(1.0, "a, begun first"));
  steps(30);
  // Both are due on frame 60; c and b began in this frame, c first.
  Steps& c = steps("c");
  // The waits differ in length, yet 0 + 60 and 30 + 30 both give frame 60. As b was made before c,
  // the expected order shows that the start of the wait decides, not the age of the object.
  c.run(c.waitThenLog(0.5, "c"));
  b.run(b.waitThenLog(0.5, "b"));
  steps(29);
  EXPECT_TRUE(log.empty());
  steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a, begun first", "c", "b"}));
}

TEST_F(ChainTest, AChainAwaitsAnother) {
  Steps& s = steps("a");
  s.run(s.outer(false));
  EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins"}));
  // Each wait of 0.1 s is six frames. The outer chain goes on in the very frame the inner one
  // ends, so its own wait is over six frames later.
  steps(6);
  EXPECT_EQ(log.back(), "outer goes on");
  steps(6);
  EXPECT_EQ(log.back(), "outer ends");
}

TEST_F(ChainTest, AFaultInAnAwaitedChainIsOneFaultAndTheGameGoesOn) {
  world->replaceScene("Meadow", [] {});
  Steps& s = steps("jar");
  Steps& other = steps("spoon");
  s.run(s.outer(true));
  other.run(other.waitThenLog(0.5, "spoon still stirs"));
  // The inner chain throws on frame 6 and takes the outer one with it, giving one fault for the
  // pair. The spoon's wait ends on frame 30, well after that.
  steps(31);
  auto faults = takeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].scene, "Meadow");
  EXPECT_EQ(faults[0].script, "Steps");
  EXPECT_EQ(faults[0].object, "jar");
  EXPECT_NE(faults[0].what.find("no lid"), std::string::npos);
  EXPECT_EQ(log.back(), "spoon still stirs");
  EXPECT_EQ(std::count(log.begin(), log.end(), "outer goes on"), 0);
}

TEST_F(ChainTest, AMissingObjectEndsTheChainWithOneFault) {
  for (bool beforeWait : {true, false}) {
    SCOPED_TRACE(beforeWait ? "before the first wait" : "after a wait");
    Steps& s = steps("bowl");
    s.run(s.touchMissing(beforeWait));
    steps(10);
    auto faults = takeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].object, "bowl");
    EXPECT_NE(faults[0].what.find("lid"), std::string::npos);
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(ChainTest, EndsWithItsScriptOrObjectButNotWhenDisabled) {
  struct Case {
    const char* what;
    std::function<void(Steps&, Object parent)> act;
    int ticksAfter;  // 4 when it ended at once
  };
  const Case cases[] = {
      {"script disabled", [](Steps& s, Object) { s.setEnabled(false); }, 7},
      {"script destroyed", [](Steps& s, Object) { s.world().destroyScript(s); }, 4},
      {"object deactivated", [](Steps& s, Object) { s.object().setActive(false); }, 4},
      {"parent deactivated", [](Steps&, Object p) { p.setActive(false); }, 4},
      // Chains still step in the frame whose end destroys the object.
      {"object destroyed at frame end", [](Steps& s, Object) { s.object().destroy(); }, 5},
      {"object destroyed at once", [](Steps& s, Object) { s.object().destroyNow(); }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object parent = world->create("tray");
    Steps& s = steps("cup", parent);
    // The chain ticks once in run() and once in each of three frames, making 4. Three more frames
    // give 7 if it lives on.
    int ticks = 0;
    s.run(s.forever(&ticks));
    steps(3);
    EXPECT_EQ(ticks, 4);
    c.act(s, parent);
    steps(3);
    EXPECT_EQ(ticks, c.ticksAfter);
    // A disabled script's chain is still running here and writes to the local counter, so the
    // objects must go before the counter does.
    parent.destroyNow();
    steps(1);
  }
}

TEST_F(ChainTest, DeactivatingAnObjectTellsItsScripts) {
  Object parent = world->create("tray");
  Steps& self = steps("cup");
  Steps& child = steps("saucer", parent);
  self.object().setActive(false);
  parent.setActive(false);
  EXPECT_TRUE(self.disabledSeen);
  EXPECT_TRUE(child.disabledSeen);
}

// Destroys its own object half-way, then starts another chain from the dead script.
struct SelfDestroying : Script {
  // Static, so that the test can read it after the script is gone.
  static inline int lateSteps = 0;
  int touched = 0;
  StepChain late() {
    co_await seconds(0.1);
    ++touched;
    ++lateSteps;
  }
  // After destroyNow() the body is still executing, so run() and object() are called on a script
  // whose object is dead. The late chain must not step, and the second wait must not come back.
  StepChain go(bool touchAfter) {
    co_await seconds(0.1);
    object().destroyNow();
    run(late());
    if (touchAfter) object().setPosition({1, 0, 0});
    co_await seconds(0.1);
    ++lateSteps;
  }
};

TEST_F(ChainTest, AChainThatDestroysItsObjectLeavesNothingDangling) {
  registry.add<SelfDestroying>("SelfDestroying");
  for (bool touchAfter : {false, true}) {
    SCOPED_TRACE(touchAfter ? "touches it after" : "only waits after");
    SelfDestroying::lateSteps = 0;
    auto& s = world->create("balloon").addScript<SelfDestroying>();
    s.run(s.go(touchAfter));
    steps(30);
    EXPECT_EQ(SelfDestroying::lateSteps, 0);
    // Moving the dead object raises the one fault; merely waiting ends the chain quietly.
    EXPECT_EQ(takeFaults().size(), touchAfter ? 1u : 0u);
    EXPECT_FALSE(world->find("balloon"));
  }
}

// The scratch world shares the assets and registry and is destroyed before the chain begins, so
// its end must not disturb the waits of a world that lives on.
TEST_F(ChainTest, AnotherWorldComingAndGoingLeavesThisOneRunning) {
  { World scratch(assets, registry); }
  Steps& s = steps("a");
  s.run(s.waitThenLog(0.1, "done"));
  steps(6);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

}  // namespace
}  // namespace sm
