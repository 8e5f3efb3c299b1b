/*
 * Drives the dress-up script by messages and checks what each choice does to the unicorn, the
 * masks and the next button. open() sends a category's _grid_come message and choose() its _change
 * message with an item number, so neither passes through the buttons, whose state is only read.
 * The fixture fills the script's lists and masks before the first frame. Categories come in a
 * fixed order, and a choice in one generally unlocks the next.
 */
#include <gtest/gtest.h>

#include "games/unicorn/dressup_scene.hpp"
#include "games/unicorn/shell.hpp"
#include "tests/games/unicorn/room.hpp"

namespace sm::unicorn {
namespace {

// In the order the categories unlock. kMasks, the mask pointers in SetUp() and the steps table
// below follow the same order, and masks are matched by index.
const char* const kPrefixes[] = {"tail",     "shoes", "ear",       "eye",  "hair",
                                 "facemask", "horn",  "jewellery", "seat", "wing"};
const char* const kMasks[] = {"tail_mask",  "shoe_mask", "ear_mask",  "eye_mask",  "hair_mask",
                              "face_maskk", "horn_mask", "jewl_mask", "seat_mask", "wing_mask"};
const char* const kParts[] = {
    "tail",      "back_shoe1", "back_shoe2", "front_shoes1", "front_shoes2",
    "payal1",    "payal2",     "payal3",     "payal4",       "ear_front",
    "ear_back",  "eye",        "eye_shade",  "eye_lashes",   "lens",
    "head_furr", "neck_furr",  "face_mask",  "horn",         "jewellery",
    "jewlry1",   "jewlry2",    "seat",       "wings_front",  "wings_back"};

class DressUp : public ::testing::Test {
 protected:
  Room room;
  dressup_scene* scene = nullptr;

  void SetUp() override {
    room.addSoundService();
    room.add("star_part");
    room.world().data(room["star_part"]).particles = std::make_unique<ParticleSystem>();
    for (const char* praise : {"wow", "incredible", "great_job", "nice_work"})
      room.add(praise).addAudio();
    Object unicorn = room.add("unicorn");
    for (const char* part : kParts) room.add(part, unicorn);
    for (const char* prefix : kPrefixes) {
      const std::string p = prefix;
      // Only the tail is open at the start; every other category's button and glow are off, so a
      // later on state shows the unlocking.
      room.button(p + "_btn").script<GlintButton>().setEnabled(p == "tail");
      room.add(p + "_glow").animator().enabled = p == "tail";
      Object panel = room.add(p + "_scroll");
      // Panels wait at x 922 and come to 453 or 454 when opened.
      panel.setPosition({922, 74, 0});
      room.add(p + "_item", panel).addCollider();
      room.add(p + "Content").animator().enabled = false;
    }
    for (const char* mask : kMasks) room.add(mask).setActive(false);
    room.add("gird_1");
    room.add("gird_2");
    Object next = room.button("next_btn");
    next.script<GlintButton>().setEnabled(false);
    next.sprite().enabled = false;
    next.animator().enabled = false;

    Object host = room.add("dressup");
    scene = &host.addScript<dressup_scene>();
    // Nine categories share the same seven sprites, item_0 to item_6, so item(2) is what any of
    // them should put on for choice 2, and 7 is the first number without an entry.
    for (auto* list : {&scene->tail_arr, &scene->eyes_arr, &scene->front_ear_arr, &scene->shoes_arr,
                       &scene->horn_arr, &scene->seat_arr, &scene->wings_arr, &scene->facemask_arr,
                       &scene->jewellery_arr})
      for (int i = 0; i < 7; ++i) list->push_back(room.art("item_" + std::to_string(i)));
    // Four anklets against seven shoes: entries 0 to 3 match shoes 0 to 3, and shoes from 4 on
    // have none.
    for (int i = 0; i < 4; ++i) scene->payal_arr.push_back(room.art("payal_" + std::to_string(i)));
    // Hair is chosen by switching objects, not sprites. Slot 0 is filler so that number n is
    // hairstyle_n.
    scene->hair_arr.push_back(room.add("no_hair"));
    for (int i = 1; i <= 6; ++i) {
      Object style = room.add("hairstyle_" + std::to_string(i), unicorn);
      style.setActive(false);
      scene->hair_arr.push_back(style);
    }
    Object* masks[] = {&scene->tail_msk, &scene->shoes_msk, &scene->ear_msk,  &scene->eye_msk,
                       &scene->hair_msk, &scene->face_msk,  &scene->horn_msk, &scene->jewl_msk,
                       &scene->seat_msk, &scene->wing_msk};
    for (int i = 0; i < 10; ++i) *masks[i] = room[kMasks[i]];
    // The first frames run only now, so the script never steps with its lists or masks empty.
    room.run(0.1);
  }

  void open(const std::string& prefix) { room["dressup"].send(prefix + "_grid_come"); }
  void choose(const std::string& prefix, int item) {
    room["dressup"].send(prefix + "_change", item);
  }
  bool buttonOn(const std::string& name) { return room[name].script<GlintButton>().enabled(); }
  SpriteRef worn(const std::string& part) { return room[part].sprite().sprite; }
  SpriteRef item(int i) { return room.art("item_" + std::to_string(i)); }
};

TEST_F(DressUp, EachCategoryOpensInTurnAndItsChoiceUnlocksTheNext) {
  struct Step {
    const char* prefix;
    float panelX;
    std::vector<const char*> dressed, hidden;
  };
  const std::vector<Step> steps = {
      {"tail", 453, {"tail"}, {}},
      {"shoes", 453, {"back_shoe1", "back_shoe2", "front_shoes1", "front_shoes2"}, {}},
      {"ear", 454, {"ear_front", "ear_back"}, {}},
      {"eye", 453, {"eye"}, {"eye_shade", "eye_lashes", "lens"}},
      {"hair", 454, {}, {"head_furr", "neck_furr"}},
      {"facemask", 453, {"face_mask"}, {}},
      {"horn", 453, {"horn"}, {}},
      {"jewellery", 453, {"jewellery"}, {"jewlry1", "jewlry2"}},
      {"seat", 453, {"seat"}, {}},
      {"wing", 453, {"wings_front", "wings_back"}, {}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    const std::string p = s.prefix;
    SCOPED_TRACE(p);
    open(p);
    EXPECT_FALSE(buttonOn(p + "_btn"));
    EXPECT_FALSE(room[p + "_glow"].sprite().enabled);
    // The panel's content animates at 1.5 s and has stopped by 3.1 s, when the panel must be at
    // rest.
    room.run(1.5);
    EXPECT_TRUE(room[p + "Content"].animator().enabled);
    room.run(1.6);
    EXPECT_FALSE(room[p + "Content"].animator().enabled);
    EXPECT_EQ(room[p + "_scroll"].position(), glm::vec3(s.panelX, 74, 0));
    // Opening a category tidies up the one before: its panel goes back to 922, its mask goes off
    // and its item stops taking touches.
    if (i > 0) {
      EXPECT_EQ(room[steps[i - 1].prefix + std::string("_scroll")].position(),
                glm::vec3(922, 74, 0));
      EXPECT_FALSE(room[kMasks[i - 1]].activeSelf());
      EXPECT_FALSE(room[steps[i - 1].prefix + std::string("_item")].collider().enabled);
    }
    EXPECT_TRUE(room[p + "_item"].collider().enabled);

    choose(p, 2);
    EXPECT_TRUE(room[kMasks[i]].activeSelf());
    for (const char* part : s.dressed) {
      EXPECT_EQ(worn(part), item(2)) << part;
      EXPECT_TRUE(room[part].sprite().enabled) << part;
    }
    for (const char* part : s.hidden) EXPECT_FALSE(room[part].sprite().enabled) << part;
    // Hair is the exception: the facemask button is still off right after the choice. Wing is
    // last, so it turns on next_btn and must not reach the final branch, where steps[i + 1] would
    // be past the end.
    if (p == "hair") {
      EXPECT_FALSE(buttonOn("facemask_btn"));
    } else if (p == "wing") {
      EXPECT_TRUE(buttonOn("next_btn"));
      EXPECT_TRUE(room["next_btn"].sprite().enabled);
      EXPECT_TRUE(room["next_btn"].animator().enabled);
    } else {
      EXPECT_TRUE(buttonOn(steps[i + 1].prefix + std::string("_btn")));
      EXPECT_TRUE(room[steps[i + 1].prefix + std::string("_glow")].animator().enabled);
    }
  }
  EXPECT_TRUE(room.clean());
}

TEST_F(DressUp, OpenersSetTheDepthOfWhatTheyLayer) {
  // The x and y of 0.5 must survive, with only z going from 2 to 0.
  room["tail"].setPosition({0.5f, 0.5f, 2});
  room["hairstyle_4"].setPosition({0, 0, 7});
  open("shoes");
  room.run(0.1);
  EXPECT_EQ(room["tail"].position(), glm::vec3(0.5f, 0.5f, 0));
  for (const char* back : {"back_shoe1", "back_shoe2", "payal1", "payal2"})
    EXPECT_EQ(room[back].position().z, 3) << back;
  EXPECT_EQ(room["front_shoes1"].position().z, 0);

  // Choosing style 4 makes it the hair that the wing opener brings to z 0, and that comes late,
  // between 2.8 s and 3.1 s.
  choose("hair", 4);
  open("wing");
  room.run(2.8);
  EXPECT_EQ(room["hairstyle_4"].position().z, 7);
  room.run(0.3);
  EXPECT_EQ(room["hairstyle_4"].position().z, 0);
  EXPECT_TRUE(room.clean());
}

TEST_F(DressUp, ShoesUpToThreeCarryAnklets) {
  choose("shoes", 3);
  for (const char* payal : {"payal1", "payal2", "payal3", "payal4"}) {
    EXPECT_TRUE(room[payal].sprite().enabled);
    EXPECT_EQ(worn(payal), room.art("payal_3"));
  }
  choose("shoes", 4);
  for (const char* payal : {"payal1", "payal2", "payal3", "payal4"})
    EXPECT_FALSE(room[payal].sprite().enabled);
  EXPECT_EQ(worn("front_shoes2"), item(4));
}

TEST_F(DressUp, ANewHairStyleReplacesTheLastAndTheGarlandsDrop) {
  choose("hair", 2);
  // The first style must go off as the second comes on, even with no frame between the two
  // choices.
  choose("hair", 5);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(room["hairstyle_" + std::to_string(i)].activeSelf(), i == 5) << i;
  EXPECT_EQ(scene->hair_obj, 5);
  room.run(1.1);
  EXPECT_EQ(room["gird_1"].position(), glm::vec3(0, -4.75f, 0));
  EXPECT_EQ(room["gird_2"].position(), glm::vec3(0, -2.62f, 0));
}

TEST_F(DressUp, EveryChoiceButShoesRestartsTheUnicorn) {
  for (const char* prefix : kPrefixes) {
    Animator& a = room["unicorn"].animator();
    // A state and a disabled animator that a restart has to undo; shoes must leave both as set
    // here.
    a.play("walking");
    a.enabled = false;
    choose(prefix, 1);
    const bool shoes = std::string(prefix) == "shoes";
    EXPECT_EQ(a.state(), shoes ? "walking" : "unicorn") << prefix;
    EXPECT_EQ(a.enabled, !shoes) << prefix;
  }
  EXPECT_TRUE(room.clean());
}

TEST_F(DressUp, AnItemBeyondItsCategoryChangesNothing) {
  const SpriteRef before = worn("tail");
  // Both lists hold 0 to 6, hair with its filler, so 7 is one past the end.
  choose("tail", 7);
  choose("hair", 7);
  EXPECT_EQ(worn("tail"), before);
  EXPECT_FALSE(buttonOn("shoes_btn"));
  EXPECT_FALSE(room["tail_mask"].activeSelf());
  EXPECT_FALSE(room["star_part"].particles().playing());
  EXPECT_EQ(scene->hair_obj, 0);
  EXPECT_TRUE(room.clean());
}

TEST_F(DressUp, NextSendsTheDressedUnicornAheadAtOnce) {
  choose("wing", 3);
  room["dressup"].send("next_scene");
  // No frame has run since the message, so the move, the mask and the scene change all happen
  // within it.
  EXPECT_EQ(room["unicorn"].position(), glm::vec3(-9.01f, -0.07f, 0));
  EXPECT_FALSE(room["wing_mask"].activeSelf());
  EXPECT_EQ(LoadingScene::SceneNumber, 3);
  EXPECT_TRUE(room.world().sceneChangePending());
  EXPECT_EQ(GameManager::Instance().unicorn_idt, 1);
}

}  // namespace
}  // namespace sm::unicorn
