/*
 * Builds the kitchen that the baking recipes' tests share and plays it as far as the decoration.
 * The constructor first puts scenery, items, cones and buttons into the world, then sets which of
 * them start usable or hidden, and last adds the mixer and the controller. bakeToDecoration
 * performs the recipe's moves in order, with a wait after every move that covers what it sets
 * going. Butter and the sprinkle jar are optional steps, chosen by its two flags.
 */
#include "tests/games/sweets/recipes.hpp"

namespace sm::sweets::test {
namespace {

// Beside the family's scenery: butter, sprinkles, cones, sticks, toys and the gift.
const char* const kScenery[] = {
    "b1",        "b2",     "b3",       "b4",        "b5",      "bottom",   "butt",   "butter_bowl",
    "butterr1",  "cart",   "close",    "closehand", "cone1",   "cone11",   "cone2",  "cone22",
    "cone3",     "cone33", "cone4",    "cone44",    "cone444", "conehand", "cover",  "cs",
    "dmask1",    "fly",    "flyhand",  "flyhand1",  "gifhand", "grid",     "grid2",  "hi3",
    "hi4",       "hitfly", "lasthand", "mat1",      "mat2",    "stick1",   "stick2", "stick3",
    "stickhand", "tbl",    "toy1",     "tray",      "butthand"};

const char* const kItems[] = {"egg",     "milk_pack", "knife",           "pack",  "spoon",
                              "sp10",    "butterr",   "grinder_machine", "bowl7", "bowl",
                              "stick11", "stick22",   "stick33",         "toy22"};
// Taken from kItems; the constructor turns their colliders on, so they can be picked up without a
// script enabling them first.
const char* const kItemsTakenAtOnce[] = {"egg", "knife", "butterr", "stick11"};
const char* const kCones[] = {"con1", "con2", "con3", "con4", "conn4"};
// Looked up by name, not created, so every name here must have been put by the scenery, items or
// buttons before the constructor hides it.
const char* const kHidden[] = {"bb",
                               "milk_anim",
                               "oven_door1",
                               "stawbery_layer2",
                               "mix_layer_final",
                               "cone1",
                               "cone2",
                               "cone3",
                               "cone4",
                               "cone444",
                               "stick1",
                               "stick2",
                               "stick3",
                               "toy1",
                               "butterr1",
                               "b1",
                               "b2",
                               "b3",
                               "b4",
                               "b5",
                               "mat2",
                               "close"};

// Beside the family's buttons: the sprinkle jar, the two lists' arrows and the gift box.
const ButtonSpec kButtons[] = {
    {"tap", "tap1", true},        {"up", "up_but_fun", true},       {"down", "down_but_fun", true},
    {"cup", "up_but_func", true}, {"cdown", "down_but_func", true}, {"close", "close1", false}};

}  // namespace

RecipeKitchen::RecipeKitchen() {
  putBakingScenery();
  putScenery(kScenery);
  for (int h = 1; h <= 17; ++h) put("hand" + std::to_string(h)).collider().enabled = false;
  putItems(kItems);
  // The cones have a drag script of their own, so they are kept apart from kItems.
  for (const char* n : kCones) put(n).addScript<Dragcone>();
  for (const char* n : kItemsTakenAtOnce) (*this)[n].collider().enabled = true;
  putBakingButtons();
  putButtons(kButtons);
  // The numbered hands are hidden like the named ones below, so a test that sees a hint knows it
  // was shown during play.
  for (int h = 1; h <= 17; ++h) (*this)["hand" + std::to_string(h)].sprite().enabled = false;
  for (const char* hand : {"flyhand", "flyhand1", "butthand", "conehand", "stickhand", "gifhand",
                           "closehand", "lasthand"})
    (*this)[hand].sprite().enabled = false;
  for (const char* n : kHidden) (*this)[n].sprite().enabled = false;
  (*this)["bowl7_mixlayer_aim1"].sprite().color.a = 0;
  // The gift can't be picked up at first: it has its tag and drag script, but its collider is off.
  Object gift = put("g1");
  gift.setTag("ggg");
  gift.collider().enabled = false;
  gift.addScript<Drag4>();
  putMixer();
  putController();
}

void RecipeKitchen::bakeToDecoration(bool sprinkleJar, bool butter) {
  wait(4.5);
  drop("egg", "collider1");
  wait(6.6);
  tap("cap");
  wait(1);
  drop("milk_pack", "collider1");
  wait(9.1);
  drop("knife", "packet_piece");
  wait(4.2);
  drop("pack", "collider1");
  wait(9.5);
  // Butter belongs between the packet and the sugar pot; the later moves are the same with or
  // without it.
  if (butter) {
    drop("butterr", "crusher");
    wait(8.2);
  }
  tap("sugar_pot_cap");
  wait(3.2);
  drop("spoon", "collider1");
  wait(5.5);
  if (sprinkleJar) {
    tap("tap");
    wait(3);
    drop("sp10", "collider1");
    wait(6.5);
  }
  // The mixer is held for a fixed 21 s, without watching collider2 to see when the mixing is done.
  holdMixerIn();
  wait(21);
  release();
  wait(3.1);
  tap("grinder_machine_on");
  wait(9.1);
  tap("grinder_machine_off");
  wait(1.1);
  drop("grinder_machine", "collider1");
  wait(9.9);
  drop("bowl7", "collider1");
  wait(9.9);
  tap("oven_door");
  wait(1.2);
  drop("bowl", "collider3");
  wait(2.1);
  tap("oven_on");
  wait(7);
  tap("oven_off");
  wait(1.1);
  // The bowl, now baked, goes to the decoration zone. After the last wait the caller can begin
  // dropping decorations on collider4.
  drop("bowl", "collider4");
  wait(3.4);
}

}  // namespace sm::sweets::test
