/*
 * Runs the party and selection scripts in a hand-built Room, stepping the clock to just before and
 * just after a cue to pin when it falls. The fixture puts the party's objects in the room before
 * adding its script, which then moves, animates and swaps them. Leaving either scene is tested by
 * sending the message directly.
 */
#include <gtest/gtest.h>

#include "games/unicorn/celebration_scene.hpp"
#include "games/unicorn/selection_scene.hpp"
#include "games/unicorn/shell.hpp"
#include "tests/games/unicorn/room.hpp"

namespace sm::unicorn {
namespace {

class Celebration : public ::testing::Test {
 protected:
  Room room;

  void SetUp() override {
    room.addSoundService();
    room.add("bg_sound");
    Object unicorn = room.add("unicorn");
    // The odd depth of 0.5 shows that the party sets only width and height to 0.7 and keeps the z
    // scale.
    unicorn.setScale({1, 1, 0.5f});
    // Name length picks the starting pair: wings_front (11) and wings_back (10) are on, while the
    // two ending in (1) are longer and off. The party swaps them.
    for (const char* wing : {"wings_front", "wings_back", "wings_front (1)", "wings_back (1)"})
      room.add(wing, unicorn).sprite().enabled = std::string(wing).size() < 12;
    for (int i = 1; i <= 6; ++i) {
      room.add("ch_" + std::to_string(i));
      room.add("body" + std::to_string(i));
    }
    room.add("uni_s").addAudio();
    room.add("home_btn").animator().enabled = false;
    room.add("party").addScript<celebration_scene>();
  }
  glm::vec3 at(const std::string& name) { return room[name].position(); }
};

TEST_F(Celebration, TheUnicornWalksInJumpsAndFliesOffBeforeHomeComes) {
  room.run(0.5);
  EXPECT_EQ(at("unicorn"), glm::vec3(-11.45f, -1.2f, 0));
  EXPECT_EQ(room["unicorn"].scale(), glm::vec3(0.7f, 0.7f, 0.5f));
  EXPECT_FALSE(room["wings_front"].sprite().enabled);
  EXPECT_TRUE(room["wings_back (1)"].sprite().enabled);

  room.run(1);
  EXPECT_EQ(room["unicorn"].animator().state(), "unicorn_walk");
  room.run(3.7);
  EXPECT_NEAR(at("unicorn").x, -0.07f, 1e-4);
  EXPECT_FALSE(room["unicorn"].animator().enabled);

  room.run(3.9);
  EXPECT_NEAR(at("ch_4").x, -4.05f, 1e-4);
  EXPECT_NEAR(at("ch_3").y, -1.46f, 1e-4);
  // The jump falls between 9.1 s and 9.3 s from the start, and the home button wakes between 27.1
  // s and 27.3 s.
  EXPECT_NE(room["unicorn"].animator().state(), "unicorn_jump");
  room.run(0.2);
  EXPECT_EQ(room["unicorn"].animator().state(), "unicorn_jump");
  EXPECT_TRUE(room["unicorn"].animator().enabled);
  EXPECT_FALSE(room["body6"].animator().enabled);

  room.run(17.8);
  EXPECT_FALSE(room["home_btn"].animator().enabled);
  room.run(0.2);
  EXPECT_TRUE(room["home_btn"].animator().enabled);
  EXPECT_NEAR(at("unicorn").y, 9.25f, 1e-4);
  EXPECT_TRUE(room.clean());
}

TEST_F(Celebration, HomeLetsGoOfWhatCameAlongAndHeadsForTheLauncher) {
  const Object kept[] = {room["soundss"], room["bg_sound"], room["unicorn"]};
  room.run(2);
  room["party"].send("go_home");
  // No frame runs after the message, so the handles still resolve and the doomed mark can be read.
  for (Object o : kept) EXPECT_TRUE(room.world().data(o).doomed) << o.name();
  EXPECT_EQ(LoadingScene::SceneNumber, 100);
  EXPECT_TRUE(room.world().sceneChangePending());
}

TEST(Selection, TheUnicornSettlesAndATapLeavesForTheDressUp) {
  Room room;
  room.addSoundService();
  room.add("uniContent");
  room.add("stage").addScript<selection_scene>();
  room.run(2.9);
  EXPECT_TRUE(room["uniContent"].animator().enabled);
  room.run(0.2);
  EXPECT_FALSE(room["uniContent"].animator().enabled);
  room["stage"].send("selected_unicorn");
  EXPECT_EQ(LoadingScene::SceneNumber, 2);
  EXPECT_TRUE(room.world().sceneChangePending());
  EXPECT_TRUE(room.clean());
}

}  // namespace
}  // namespace sm::unicorn
