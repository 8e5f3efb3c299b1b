/*
 * Sets up the cake kitchen in the order its parts depend on: named objects first, then changes to
 * single ones, then the zone scripts and last the controller with its script. Objects are shared
 * by name, because put hands back one that already exists, so later lines can look up and adjust
 * what earlier ones made. One world step at the end lets a test begin after the first frame.
 */
#include "tests/games/sweets/cake.hpp"

namespace sm::sweets::test {
namespace {

// Beside the family's scenery: the cake's icing, cream, toppings and unicorns.
const char* const kScenery[] = {"baking_powder_layer1",
                                "cake",
                                "cake_cone",
                                "cake_layer_purple",
                                "cake_star",
                                "cake_star2",
                                "creamsound",
                                "cupi",
                                "flying",
                                "layer_purple",
                                "milk_anim2",
                                "powderg",
                                "unicon1",
                                "unicon2"};

const char* const kItems[] = {"egg",   "milk_pack", "knife",           "pack",        "knife1",
                              "pack1", "spoon",     "grinder_machine", "bowl7",       "bowl",
                              "bowl2", "cupi2",     "cake_cone2",      "cake_unicon2"};
// putItems switches the collider of every item off; these five get theirs back, while the other
// nine stay off at the start.
const char* const kItemsTakenAtOnce[] = {"egg", "knife", "knife1", "bowl2", "cupi2"};

}  // namespace

CakeKitchen::CakeKitchen() {
  putBakingScenery();
  putScenery(kScenery);
  // Hints start hidden, so a test can tell the moment one appears.
  for (int h = 1; h <= 17; ++h) {
    Object hand = put("hand" + std::to_string(h));
    hand.sprite().enabled = false;
    hand.collider().enabled = false;
  }
  putItems(kItems);
  for (const char* n : kItemsTakenAtOnce) (*this)[n].collider().enabled = true;
  putBakingButtons();
  (*this)["bowl7_mixlayer_aim1"].sprite().color.a = 0;
  for (const char* hidden : {"bb", "milk_anim", "milk_anim2", "cupi", "cake_star", "cake_cone",
                             "oven_door1", "stawbery_layer2", "mix_layer_final"})
    (*this)[hidden].sprite().enabled = false;

  putMixer();

  // Of the numbered zones, collider1 alone starts with its collider on. The second put finds the
  // object that control has just made, so it switches off that same object.
  control<collider1>("collider1");
  control<collider2>("collider2");
  put("collider2").collider().enabled = false;
  control<collider3>("collider3");
  put("collider3").collider().enabled = false;
  auto& decoration = control<collider4>("collider4");
  put("collider4").collider().enabled = false;
  decoration.unicon1 = (*this)["unicon1"];
  decoration.unicon2 = (*this)["unicon2"];
  decoration.unicon1.setActive(false);
  for (const char* piece : {"packet_piece", "packet_piece1"}) control<collider1>(piece);

  putController();
  controller.addScript<cake_making>();
  world().step();
}

}  // namespace sm::sweets::test
