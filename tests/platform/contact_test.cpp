// Triggers and the pointer: what touches what.
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/world.hpp"
#include "tests/platform/test_world.hpp"

namespace sm {
namespace {

// Logs trigger and mouse hooks as "object: event other".
struct Toucher : Script {
  // Shared by all touchers so that one list records the order of calls across objects; the fixture
  // points it at its own log.
  static inline std::vector<std::string>* log = nullptr;
  // Runs after the entry is logged, so a test can switch off or destroy things in the middle of a
  // trigger step.
  std::function<void(Object other)> onEnter;
  void say(const std::string& what) { log->push_back(object().name() + ": " + what); }
  void onTriggerEnter(Object other) override {
    say("enter " + other.name());
    if (onEnter) onEnter(other);
  }
  void onTriggerStay(Object other) override { say("stay " + other.name()); }
  void onTriggerExit(Object other) override { say("leave " + other.name()); }
  void onMouseDown() override { say("down"); }
  void onMouseDrag() override { say("drag"); }
  void onMouseUp() override { say("up"); }
};

// A thing the player can carry about.
struct Carried : Toucher {
  bool carriesObject() const override { return true; }
};

class ContactTest : public testing::WorldTest {
 protected:
  ContactTest() {
    Toucher::log = &log;
    registry.add<Toucher>("Toucher");
    registry.add<Carried>("Carried");
    make();
  }
  // Bodies 0.5 apart overlap and bodies 3 apart do not; the tests below rely on both.
  Toucher& body(const std::string& name, glm::vec3 at) {
    Object o = world->create(name);
    o.setPosition(at);
    o.addCollider();
    return o.addScript<Toucher>();
  }
  int count(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
  // Hands over the lines so far and leaves the log empty, so the next check sees only what came
  // later.
  std::vector<std::string> take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

TEST_F(ContactTest, TriggersTellBothAndStepFiftyTimesASecond) {
  Toucher& a = body("egg", {0, 0, 0});
  body("bowl", {0.5f, 0, 0});
  steps(2);  // the first trigger step falls in the second frame
  EXPECT_EQ(take(), (std::vector<std::string>{"egg: enter bowl", "bowl: enter egg"}));
  // Sixty frames are one second, which holds fifty trigger steps: five in every six frames.
  steps(60);
  EXPECT_EQ(count("egg: stay bowl"), 50);
  EXPECT_EQ(count("bowl: stay egg"), 50);
  a.object().setPosition({3, 0, 0});
  // Since only one frame in six lacks a trigger step, two frames are sure to contain one.
  steps(2);
  EXPECT_EQ(count("egg: leave bowl"), 1);
  EXPECT_EQ(count("bowl: leave egg"), 1);
}

TEST_F(ContactTest, SwitchingOnWhileOverlappingEnters) {
  Toucher& a = body("egg", {0, 0, 0});
  body("bowl", {0, 0, 0});
  a.object().collider().enabled = false;
  steps(3);
  EXPECT_TRUE(log.empty());
  // Neither body moves. Switching the collider on is enough to make the overlap count as new for
  // both sides.
  a.object().collider().enabled = true;
  steps(2);
  EXPECT_EQ(count("egg: enter bowl"), 1);
  EXPECT_EQ(count("bowl: enter egg"), 1);
}

TEST_F(ContactTest, SwitchedOffOrDestroyedRaisesNothingMoreEvenInTheSameStep) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "switched off");
    // The egg, made first, is told first; it puts the bowl away at once.
    Toucher& egg = body("egg", {0, 0, 0});
    Toucher& bowl = body("bowl", {0, 0, 0});
    body("spoon", {0, 0, 0});
    Object bowlObject = bowl.object();
    // The egg's hook acts before the bowl has been told of the egg, and before the pair of bowl
    // and spoon is reached. Both must then be dropped, which leaves three lines of the six that
    // three overlapping bodies would give.
    egg.onEnter = [&, destroy](Object other) {
      if (other.name() != "bowl") return;
      if (destroy)
        other.destroyNow();
      else
        other.collider().enabled = false;
    };
    steps(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"egg: enter bowl", "egg: enter spoon",
                                                "spoon: enter egg"}));
    steps(10);
    // Not even a leave is raised for the bowl, though the egg and spoon go on logging that they
    // stay.
    for (const std::string& line : take()) EXPECT_EQ(line.find("bowl"), std::string::npos) << line;
    // Clears the round's objects, so that the next one finds no second egg or spoon. The bowl's
    // handle is already false if the hook destroyed it.
    for (const char* name : {"egg", "spoon"}) world->find(name).destroyNow();
    if (bowlObject) bowlObject.destroyNow();
  }
}

class PointerTest : public ContactTest {
 protected:
  // Picking needs a camera. It stands at z -10, so a smaller z is nearer, and the middle of the
  // screen, 480 by 320, looks at x 0, y 0.
  PointerTest() {
    Object cam = world->create("Main Camera");
    world->data(cam).camera = std::make_unique<Camera>();  // 100 pixels a unit
    cam.setPosition({0, 0, -10});
  }
  static constexpr glm::vec2 kMiddle{480, 320};
  Object pickAt(glm::vec2 p = kMiddle) {
    auto hit = world->pick(p);
    return hit ? hit->object : Object();
  }
};

TEST_F(PointerTest, NearestWinsThenTheOneDrawnOnTop) {
  Object back = body("back", {0, 0, 1}).object();
  Object front = body("front", {0, 0, -1}).object();
  EXPECT_EQ(pickAt(), front);
  // 80 pixels are 0.8 units, past the edge of both colliders.
  EXPECT_EQ(pickAt({480 + 80, 320}), Object());  // beside both
  front.collider().enabled = false;
  EXPECT_EQ(pickAt(), back);
  front.collider().enabled = true;
  front.collider().pointer = false;  // a drop zone
  EXPECT_EQ(pickAt(), back);
  // The second argument lets the pick also hit colliders whose pointer flag is off, which an
  // ordinary pick passes through.
  EXPECT_EQ(world->pick(kMiddle, true)->object, front);
  front.setActive(false);
  EXPECT_EQ(world->pick(kMiddle, true)->object, back);

  // Equal depth: the higher order, and at equal order the later made.
  Object low = body("low", {0, 0, 1}).object();
  Object high = body("high", {0, 0, 1}).object();
  Object later = body("later", {0, 0, 1}).object();
  // The draw order is kept in the sprite, so each rival at this depth needs one.
  for (Object o : {back, low, high, later})
    world->data(o).sprite = std::make_unique<SpriteRenderer>();
  high.sprite().order = 5;
  EXPECT_EQ(pickAt(), high);
  high.sprite().order = 0;
  EXPECT_EQ(pickAt(), later);
}

TEST_F(PointerTest, MouseHooksReachThePressedObject) {
  body("cookie", {0, 0, 0});
  Input& in = world->input();
  in.mouseMove(kMiddle);
  in.mouseButton(true);
  steps(1);
  in.mouseMove({900, 600});  // dragged away: still the cookie's
  // The press frame gives only a down and the release frame only an up, so the two frames between
  // account for the two drags.
  steps(2);
  in.mouseButton(false);
  steps(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"cookie: down", "cookie: drag", "cookie: drag",
                                              "cookie: up"}));
  // Pressed beside it: nothing.
  in.mouseButton(true);
  steps(1);
  in.mouseButton(false);
  steps(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, APressAndReleaseInOneFrameCountAndAFingerActsAsTheMouse) {
  body("cookie", {0, 0, 0});
  Input& in = world->input();
  in.mouseMove(kMiddle);
  in.mouseButton(true);
  in.mouseButton(false);
  // Press and release both come before the first frame, yet neither cancels the other; two frames
  // are given to deliver them.
  steps(2);
  EXPECT_EQ(take(), (std::vector<std::string>{"cookie: down", "cookie: up"}));

  in.fingerDown(0, kMiddle);
  in.fingerUp(0);
  in.fingerDown(0, kMiddle);  // a second tap before the game looked
  in.fingerUp(0);
  steps(4);
  EXPECT_EQ(take(),
            (std::vector<std::string>{"cookie: down", "cookie: up", "cookie: down", "cookie: up"}));

  // The finger lands far from the cookie, so it has pressed nothing. Sliding onto the cookie moves
  // the mouse but does not start a press there.
  in.fingerDown(3, {10, 10});
  steps(1);
  in.fingerMove(3, kMiddle);  // the mouse follows the finger; what it pressed stays the same
  steps(1);
  EXPECT_EQ(in.mousePos(), kMiddle);
  in.fingerUp(3);
  steps(1);
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_FALSE(in.mouseHeld());
}

TEST_F(PointerTest, AThingLetGoOverItsZoneJustBeforeTheStepMetItInHand) {
  Object bowl = body("bowl", {0, 0, 0}).object();
  bowl.collider().pointer = false;
  Object egg = world->create("egg");
  egg.setPosition({3, 0, 0});
  egg.addCollider();
  egg.addScript<Carried>();
  Input& in = world->input();
  steps(6);  // the seventh frame has no trigger step, nor the thirteenth
  // 300 pixels right of the middle is x 3, where the egg lies, so this press takes the egg in
  // hand.
  in.mouseMove({780, 320});
  in.mouseButton(true);
  steps(6);
  // This is the thirteenth frame: the overlap begins while the egg is held, but no trigger step
  // sees it until the fourteenth, after the release. The enter must still count as made in hand,
  // so unheldEnters() stays 0.
  egg.setPosition({0.5f, 0, 0});  // carried over the bowl in a frame with no step
  steps(1);
  in.mouseButton(false);  // and let go in the next, before its step
  steps(1);
  EXPECT_EQ(count("bowl: enter egg"), 1);
  EXPECT_EQ(world->unheldEnters(), 0u);

  egg.setPosition({3, 0, 0});
  steps(3);
  // Now nothing is held when the two meet. Both hooks still fire, but the enter is counted as
  // unheld.
  bowl.setPosition({3, 0.5f, 0});  // the bowl comes to the egg lying still
  steps(3);
  EXPECT_EQ(count("bowl: enter egg"), 2);
  EXPECT_EQ(world->unheldEnters(), 1u);
}

TEST_F(PointerTest, AnAdCardTakesTheBackKey) {
  Input& in = world->input();
  world->setAdShowing("video");
  in.backKey(true);
  steps(1);
  EXPECT_FALSE(in.backWentDown());
  // The key is let go before the second press, so that press is a new one and not the first still
  // held.
  in.backKey(false);
  world->setAdShowing("");
  in.backKey(true);
  steps(1);
  EXPECT_TRUE(in.backWentDown());
}

}  // namespace
}  // namespace sm
