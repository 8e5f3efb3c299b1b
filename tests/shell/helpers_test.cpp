/*
 * Tests the small helpers with which games change an object found by its name: switching particles
 * and sound, placing, moving over time and dragging. One test adds the rule that brings a dropped
 * object back into view. A single box with particles and a clip serves them all, and results are
 * read from the object after stepping frames.
 */
#include "shell/config.hpp"
#include "shell/drag.hpp"
#include "shell/in_view.hpp"
#include "tests/shell/fixture.hpp"

namespace sm::test {
namespace {

using quorin_namespace::Config;

class HelpersTest : public ShellTest {
 protected:
  HelpersTest() {
    thing = box("thing", {1, 1, 0.5f});
    world->data(thing).particles = std::make_unique<ParticleSystem>();
    thing.addAudio().clip = clip("tune");
  }
  Object thing;
};

TEST_F(HelpersTest, ParticleAndSoundSwitchesTakeOnlyTheirOwnNumbers) {
  struct Case {
    int i;
    bool particlesAfter;  // starting from playing
    bool soundAfter;
  };
  for (const Case c :
       {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}, Case{-1, true, false}}) {
    SCOPED_TRACE(c.i);
    // Both are started again for each number, because 0 stops them. Only 2 tells the two apart: it
    // stops the sound and leaves the particles alone.
    thing.particles().play();
    thing.audio().play();
    Config::action_particle("thing", c.i);
    Config::play_sound("thing", c.i);
    EXPECT_EQ(thing.particles().emitting(), c.particlesAfter);
    EXPECT_EQ(thing.audio().playing(), c.soundAfter);
  }
}

TEST_F(HelpersTest, OddValuesDoNotLookTheObjectUp) {
  // 2 means nothing to the particle switch, so the missing name goes unnoticed; 1 has to find the
  // object and throws.
  EXPECT_NO_THROW(Config::action_particle("nothing here", 2));
  EXPECT_THROW(Config::action_particle("nothing here", 1), Missing);
}

TEST_F(HelpersTest, SetPositionPutsTheObjectFlatInItsParent) {
  Object parent = world->create("parent");
  parent.setPosition({2, 0, 3});
  thing.setParent(parent, false);
  // The position is set within the parent and with depth 0: (0.5, -1, 0) in a parent at (2, 0, 3)
  // lies at (2.5, -1, 3) in the world.
  Config::_set_position("thing", 0.5f, -1);
  EXPECT_EQ(thing.position(), glm::vec3(0.5f, -1, 0));
  EXPECT_EQ(thing.worldPosition(), glm::vec3(2.5f, -1, 3));
}

TEST_F(HelpersTest, AnEqualMoveLeavesTheFirstRunningAndAnotherReplacesIt) {
  Config::move_obj("thing", 3, 1, 1);
  frames(30);
  // Had this equal call started over, the move would be only halfway through its second after the
  // 31 frames that follow.
  Config::move_obj("thing", 3, 1, 1);
  frames(31);
  EXPECT_NEAR(thing.position().x, 3, 1e-4) << "the first move ended on time";
  Config::move_obj("thing", 0, 1, 1);
  frames(30);
  // The target differs from that of the running move, so a full second begins here and 30 frames
  // cannot finish it.
  Config::move_obj("thing", 3, 1, 1);
  frames(30);
  EXPECT_LT(thing.position().x, 2.9f) << "a new target starts a new second";
}

TEST_F(HelpersTest, DragAddedByNameFollowsTheFingerAtItsOffsetAndStays) {
  Config::add_drag("thing");
  down({1.3f, 0.8f});  // off centre
  // The finger took hold 0.3 right of and 0.2 below the centre (1, 1), and that offset is kept, so
  // the centre goes to (-2, -2).
  move({-1.7f, -2.2f});
  EXPECT_NEAR(thing.worldPosition().x, -2, 1e-4);
  EXPECT_NEAR(thing.worldPosition().y, -2, 1e-4);
  EXPECT_FLOAT_EQ(thing.worldPosition().z, 0.5f);
  up();
  frames(10);
  EXPECT_NEAR(thing.worldPosition().x, -2, 1e-4) << "no way back";

  down({-1.7f, -2.2f});
  move({-1.2f, -2.2f});
  // The half unit moved so far stays, from -2 to -1.5; the finger's next move has no drag left to
  // act on.
  Config::_destroy_drag("thing");
  move({2, 2});
  EXPECT_NEAR(thing.worldPosition().x, -1.5f, 1e-4) << "the drag ended where it was";
  EXPECT_EQ(thing.findScript<Drag>(), nullptr);
}

// Given its drag while a finger holds it, the thing snaps to the finger at depth 0; let go past
// the edge, it slides back whole into view, at its own depth.
TEST_F(HelpersTest, AThingLetGoPastTheEdgeSlidesBackAtItsOwnDepth) {
  down({1, 1});
  Config::add_drag("thing");
  keepInView(thing, InView::slidesBack);
  // The view ends at 480 px, or 4.8 units, from its centre, and the object stops there although
  // the finger asks for 5.2.
  move({5.2f, 1});
  EXPECT_NEAR(thing.worldPosition().x, 4.8f, 1e-4) << "half out of view, on the finger";
  EXPECT_FLOAT_EQ(thing.worldPosition().z, 0);
  up();
  frames(30);
  EXPECT_FLOAT_EQ(thing.worldPosition().z, 0.5f);
  // 4.8 less half the box (0.5) and 6 px (0.06) gives 4.24.
  EXPECT_NEAR(thing.worldPosition().x, 4.24f, 0.01f) << "whole in view, 6 px from the edge";
  EXPECT_NEAR(thing.worldPosition().y, 1, 1e-4);
}

}  // namespace
}  // namespace sm::test
