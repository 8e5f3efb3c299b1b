#include "tests/games/sweets/cake.hpp"

namespace sm::sweets::test {
namespace {

const char* const kScenery[] = {"baking_powder_layer",
                                "baking_powder_layer1",
                                "bb",
                                "bowl5",
                                "bowl7_mixlayer_aim1",
                                "bowl7_mixlayer_aim3",
                                "cake",
                                "cake_cone",
                                "cake_layer_purple",
                                "cake_star",
                                "cake_star2",
                                "cake_tough",
                                "comp",
                                "crackegg1",
                                "creamsound",
                                "cupi",
                                "cutting",
                                "dd",
                                "dmask",
                                "dragsound",
                                "egg_bowl",
                                "eggcrack",
                                "eggdrop",
                                "ff",
                                "flying",
                                "grindersound",
                                "hit2",
                                "hit3",
                                "hitgrinder",
                                "hitmilk",
                                "hitnext",
                                "hitoven1",
                                "hitoven2",
                                "hitoven3",
                                "hitsugar",
                                "layer_purple",
                                "liquid",
                                "liquiddrop",
                                "milk_anim",
                                "milk_anim2",
                                "mix_layer_final",
                                "mix_layer_new",
                                "mix_layer_new2",
                                "oven",
                                "oven_door1",
                                "ovensound",
                                "powder",
                                "powder2",
                                "powder3",
                                "powderg",
                                "powdersound",
                                "run",
                                "spoon_sugarlayer",
                                "stars",
                                "stawbery_layer0",
                                "stawbery_layer2",
                                "sugar_pot",
                                "taaray",
                                "tool1",
                                "unicon1",
                                "unicon2"};

const char* const kItems[] = {"egg",   "milk_pack", "knife",           "pack",        "knife1",
                              "pack1", "spoon",     "grinder_machine", "bowl7",       "bowl",
                              "bowl2", "cupi2",     "cake_cone2",      "cake_unicon2"};
const char* const kItemsTakenAtOnce[] = {"egg", "knife", "knife1", "bowl2", "cupi2"};

struct ButtonSpec {
  const char *name, *message;
  bool live;
};
const ButtonSpec kButtons[] = {{"cap", "cap_fun", true},
                               {"sugar_pot_cap", "sugarcap_fun", true},
                               {"grinder_machine_on", "grinder_machine_on_fun", true},
                               {"grinder_machine_off", "grinder_machine_off_fun", false},
                               {"oven_door", "oven_door_fun", true},
                               {"oven_on", "oven_on_fun", false},
                               {"oven_off", "oven_off_fun", false},
                               {"nextbutton", "next1", true},
                               {"rate", "rateus1", true},
                               {"more", "moregames1", true}};

}  // namespace

CakeKitchen::CakeKitchen() {
  for (const char* n : kScenery) put(n).collider().enabled = false;
  for (int h = 1; h <= 17; ++h) {
    Object hand = put("hand" + std::to_string(h));
    hand.sprite().enabled = false;
    hand.collider().enabled = false;
  }
  for (const char* n : kItems) {
    Object item = put(n);
    item.collider().enabled = false;
    item.addScript<Drag_Game4>();
  }
  for (const char* n : kItemsTakenAtOnce) (*this)[n].collider().enabled = true;
  for (const ButtonSpec& b : kButtons) {
    Object o = button(b.name, b.message);
    o.collider().enabled = false;
    o.script<GlintButton>().setEnabled(b.live);
  }
  (*this)["bowl7_mixlayer_aim1"].sprite().color.a = 0;
  for (const char* hidden : {"bb", "milk_anim", "milk_anim2", "cupi", "cake_star", "cake_cone",
                             "oven_door1", "stawbery_layer2", "mix_layer_final"})
    (*this)[hidden].sprite().enabled = false;

  Object grinder = put("grinder");
  grinder.addScript<Drag1>();
  Object tool = put("tool2");
  tool.setParent(grinder, false);
  tool.setPosition({0, -1.5f, 0});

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

  controller = put("controller");
  controller.collider().enabled = false;
  controller.addScript<cake_making>();
  world().step();
}

}  // namespace sm::sweets::test
