#include "tests/games/sweets/recipes.hpp"

namespace sm::sweets::test {
namespace {

const char* const kScenery[] = {"b1",
                                "b2",
                                "b3",
                                "b4",
                                "b5",
                                "baking_powder_layer",
                                "bb",
                                "bottom",
                                "bowl5",
                                "bowl7_mixlayer_aim1",
                                "bowl7_mixlayer_aim3",
                                "butt",
                                "butter_bowl",
                                "butterr1",
                                "cake_tough",
                                "cart",
                                "close",
                                "closehand",
                                "comp",
                                "cone1",
                                "cone11",
                                "cone2",
                                "cone22",
                                "cone3",
                                "cone33",
                                "cone4",
                                "cone44",
                                "cone444",
                                "conehand",
                                "cover",
                                "crackegg1",
                                "cs",
                                "cutting",
                                "dd",
                                "dmask",
                                "dmask1",
                                "dragsound",
                                "egg_bowl",
                                "eggcrack",
                                "eggdrop",
                                "ff",
                                "fly",
                                "flyhand",
                                "flyhand1",
                                "gifhand",
                                "grid",
                                "grid2",
                                "grindersound",
                                "hi3",
                                "hi4",
                                "hit2",
                                "hit3",
                                "hitfly",
                                "hitgrinder",
                                "hitmilk",
                                "hitnext",
                                "hitoven1",
                                "hitoven2",
                                "hitoven3",
                                "hitsugar",
                                "lasthand",
                                "liquid",
                                "liquiddrop",
                                "mat1",
                                "mat2",
                                "milk_anim",
                                "mix_layer_final",
                                "mix_layer_new",
                                "mix_layer_new2",
                                "oven",
                                "oven_door1",
                                "ovensound",
                                "powder",
                                "powder2",
                                "powder3",
                                "powdersound",
                                "run",
                                "spoon_sugarlayer",
                                "stars",
                                "stawbery_layer0",
                                "stawbery_layer2",
                                "stick1",
                                "stick2",
                                "stick3",
                                "stickhand",
                                "sugar_pot",
                                "taaray",
                                "tbl",
                                "tool1",
                                "toy1",
                                "tray",
                                "butthand"};

const char* const kItems[] = {"egg",     "milk_pack", "knife",           "pack",  "spoon",
                              "sp10",    "butterr",   "grinder_machine", "bowl7", "bowl",
                              "stick11", "stick22",   "stick33",         "toy22"};
const char* const kItemsTakenAtOnce[] = {"egg", "knife", "butterr", "stick11"};
const char* const kCones[] = {"con1", "con2", "con3", "con4", "conn4"};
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

struct ButtonSpec {
  const char *name, *message;
  bool live;
};
const ButtonSpec kButtons[] = {{"cap", "cap_fun", true},
                               {"sugar_pot_cap", "sugarcap_fun", true},
                               {"tap", "tap1", true},
                               {"grinder_machine_on", "grinder_machine_on_fun", true},
                               {"grinder_machine_off", "grinder_machine_off_fun", false},
                               {"oven_door", "oven_door_fun", true},
                               {"oven_on", "oven_on_fun", false},
                               {"oven_off", "oven_off_fun", false},
                               {"up", "up_but_fun", true},
                               {"down", "down_but_fun", true},
                               {"cup", "up_but_func", true},
                               {"cdown", "down_but_func", true},
                               {"close", "close1", false},
                               {"nextbutton", "next1", true},
                               {"rate", "rateus1", true},
                               {"more", "moregames1", true}};

}  // namespace

RecipeKitchen::RecipeKitchen() {
  for (const char* n : kScenery) put(n).collider().enabled = false;
  for (int h = 1; h <= 17; ++h) put("hand" + std::to_string(h)).collider().enabled = false;
  for (const char* n : kItems) {
    Object item = put(n);
    item.collider().enabled = false;
    item.addScript<Drag_Game4>();
  }
  for (const char* n : kCones) put(n).addScript<Dragcone>();
  for (const char* n : kItemsTakenAtOnce) (*this)[n].collider().enabled = true;
  for (const ButtonSpec& b : kButtons) {
    Object o = button(b.name, b.message);
    o.collider().enabled = false;
    o.script<GlintButton>().setEnabled(b.live);
  }
  for (int h = 1; h <= 17; ++h) (*this)["hand" + std::to_string(h)].sprite().enabled = false;
  for (const char* hand : {"flyhand", "flyhand1", "butthand", "conehand", "stickhand", "gifhand",
                           "closehand", "lasthand"})
    (*this)[hand].sprite().enabled = false;
  for (const char* n : kHidden) (*this)[n].sprite().enabled = false;
  (*this)["bowl7_mixlayer_aim1"].sprite().color.a = 0;
  Object gift = put("g1");
  gift.setTag("ggg");
  gift.collider().enabled = false;
  gift.addScript<Drag4>();
  Object grinder = put("grinder");
  grinder.addScript<Drag1>();
  Object tool = put("tool2");
  tool.setParent(grinder, false);
  tool.setPosition({0, -1.5f, 0});
  controller = put("controller");
  controller.collider().enabled = false;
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
  drop("bowl", "collider4");
  wait(3.4);
}

}  // namespace sm::sweets::test
