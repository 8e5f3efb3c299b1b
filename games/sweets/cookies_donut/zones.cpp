/*
 * Builds the drop tables behind the cookie, gift-cookie and donut zones: which item lands on which
 * collider, and the steps that follow. Each public function fills a static table on its first call
 * and returns that same table from then on. The common course sits in batter(), mixToBlender() and
 * bakedSweetOnTable(), and a recipe passes in only what differs. Drops are linked through the
 * scene: the steps of one bring in or switch on the item that another expects, so a change of
 * order has to be made at both ends.
 */
#include "games/sweets/cookies_donut/zones.hpp"

namespace sm::sweets {
namespace {

constexpr Ease bounce = Ease::easeInOutBounce;
constexpr Ease elastic = Ease::easeInElastic;
// In spite of the name, it is used here for bowl5 on its way out to x -15.
constexpr Ease dropIn = Ease::easeInBounce;

// Where one recipe's batter differs.
struct Batter {
  // Runs after the milk, once packetComes has been played; left empty, it adds nothing. The gift
  // cookies alone fill it.
  Steps knifeReady;
  // Scales reached over 5 s: the milk's goes to both x and y, the powder's to y alone. The donut
  // lowers them to 0.77 and 1.5.
  float milkLevel = 1, powderHeight = 2;
  // Each has to bring what the next drop needs: first the sugar pot or the donut's butter, then
  // the mixer or the sprinkle jar.
  Steps afterPowder, afterSugar;
  // Extra drops that go between the sugar and the jar; empty for the gift cookies and the donut.
  std::vector<Pair> beforeJar;
  glm::vec2 jarAt{2.3f, 1.23f};
  // Grows mix_layer_new in the same 5 s in which mix_layer_final shrinks to zero, so one layer
  // takes over from the other.
  Act smoothLevel = scale("mix_layer_new", {.x = 1.33f, .y = 1.18f, .time = 5});
  // The x that collider1 moves to, at 0.3 of its scale, when the bowl goes aside after the jar.
  float zoneX = 3.4f;
  glm::vec2 pourTo{2.16f, 1.15f};
  Act trayBatter = scale("mix_layer_new2", {.x = 1, .y = 1, .time = 5});
};

// Puts the shared drops in playing order, from the egg to the emptied bowl, and slots the recipe's
// differences into them.
Pairs batter(const Batter& b) {
  Pairs pairs = {
      crackEgg(),
      pourCarton({"milk_pack", 44.4f, {1.8f, 1.38f}},
                 scale("bowl7_mixlayer_aim3", {.x = b.milkLevel, .y = b.milkLevel, .time = 5}),
                 -44.4f,
                 {
                     packetComes("knife", "pack"),
                     b.knifeReady,
                 }),
      cutPacket("packet_piece", "knife", "pack"),
      pourPacket({"pack", 64.85f, {2.69f, 1.02f}}, "powder",
                 scale("baking_powder_layer", {.y = b.powderHeight, .time = 5}), b.afterPowder),
      tipSpoon({-4.08f, 4.41f}, b.afterSugar),
  };
  // An empty beforeJar inserts nothing, and the jar then follows the sugar directly.
  pairs.insert(pairs.end(), b.beforeJar.begin(), b.beforeJar.end());
  // The first list is the pour, the second what comes after it. The wait of 2.2 s outlasts the
  // bowl's 2 s move, so bowl7 can be picked up only once the bowl has settled.
  pairs.push_back(emptyJar(b.jarAt,
                           {
                               move("mix_layer_final", {.x = -1.88f, .y = 1.99f, .time = 4.5f}),
                               scale("mix_layer_final", {.x = 0, .y = 0, .time = 5}),
                               b.smoothLevel,
                           },
                           {
                               sound("run"),
                               destroyObject("crackegg1"),
                               hide("bowl7_mixlayer_aim1"),
                               move("bowl", {.x = 3.07f, .time = 2, .ease = bounce}),
                               scale("collider1", {.x = 0.3f, .y = 0.3f, .time = 0.1f}),
                               move("collider1", {.x = b.zoneX, .y = -0.8f, .time = 0.1f}),
                               wait(2.2),
                               colliderOn("bowl7"),
                               show("hand9"),
                           }));
  // Here the layer that smoothLevel grew shrinks away while trayBatter brings up mix_layer_new2.
  // The oven door is hinted at after 2.2 s, when the oven's 2 s slide is over.
  pairs.push_back(emptyBowl(
      {
          scale("mix_layer_new", {.x = 0, .y = 0, .time = 5}),
          move("mix_layer_new", {.x = b.pourTo.x, .y = b.pourTo.y, .time = 3}),
          b.trayBatter,
      },
      {
          sound("run"),
          move("oven", {.x = -1.9f, .time = 2, .ease = bounce}),
          wait(2.2),
          hintFor("hand10", "oven_door"),
      }));
  return pairs;
}

// A mix that is done: the mixer flies off and the blender comes.
Mix mixToBlender(std::vector<std::string> layerAnimators, std::vector<std::string> alsoFading) {
  // The wait of 1.8 s covers the blender's 1.5 s entry, so the hint for its switch appears when it
  // is in place.
  Mix m = handMixing(std::move(layerAnimators),
                     {
                         move("grinder_machine", {.x = -2.96f, .time = 1.5f, .ease = elastic}),
                         sound("run"),
                         wait(1.8),
                         hintFor("hand8", "grinder_machine_on"),
                     });
  m.alsoFading = std::move(alsoFading);
  return m;
}

// First drop of all three decoration tables. It ends by bringing con1, so each of those tables
// needs a drop for con1.
Pair bakedSweetOnTable() {
  return {"collider4",
          "bowl",
          {
              take<Drag2>("hand14"),
              scale("bowl", {.x = 0.5f, .y = 0.5f, .time = 1}),
              move("bowl", {.x = 1.93f, .y = -0.84f, .time = 1}),
              wait(1.1),
              cue(),
              move("oven", {.x = -10, .time = 1}),
              wait(1.1),
              coneComes("con1"),
          }};
}

// The tray leaves with the last decoration on, and the finale plays.
Steps trayLeaves() {
  return {
      cue(),
      move("bowl5", {.x = -15, .time = 1, .ease = dropIn}),
      finale(),
  };
}

}  // namespace

const Pairs& giftCookieBatter() {
  static const Pairs table = batter({
      .knifeReady = {colliderOn("packet_piece")},
      .afterPowder = sugarPotComes(),
      .afterSugar = mixerComes(),
  });
  return table;
}

// A spoonful of sprinkles from the jar goes in after the sugar.
const Pairs& cookieBatter() {
  // The jar is named twice, once to bring it in and once for its spoon; both must be the same jar
  // or the spoon's drop will not match what came.
  static const Pairs table = batter({
      .afterPowder = sugarPotComes(),
      .afterSugar = jarComes(sprinkleJar),
      .beforeJar = {jarSpoon(sprinkleJar)},
  });
  return table;
}

// Butter goes through the crusher before the sugar.
const Pairs& donutBatter() {
  // The sugar pot is not called here as in the other two recipes. The powder brings the butter and
  // the crusher instead, and the pot follows from the crusher's drop in donutOvenAndCrusher().
  static const Pairs table = batter({
      .milkLevel = 0.77f,
      .powderHeight = 1.5f,
      .afterPowder =
          {
              sound("run"),
              move("butter_bowl", {.x = 3.34f, .time = 1.5f, .ease = elastic}),
              move("crusher", {.x = 0.19f, .time = 1.5f, .ease = elastic}),
              wait(1.7),
              hintFor("butthand", "butterr"),
          },
      .afterSugar = mixerComes(),
      .jarAt = {2.21f, 1.03f},
      .smoothLevel = scale("mix_layer_new", {.x = 1, .y = 1, .time = 5}),
      .zoneX = 2.45f,
      .pourTo = {1.55f, 0.88f},
      .trayBatter = scale("mix_layer_new2", {.x = 1.5f, .y = 2, .time = 5}),
  });
  return table;
}

const Mix& cookieMix() {
  static const Mix table = mixToBlender({"bowl7_mixlayer_aim3", "bowl7_mixlayer_aim1"}, {"mat2"});
  return table;
}
const Mix& giftCookieMix() {
  static const Mix table = mixToBlender({"bowl7_mixlayer_aim3", "bowl7_mixlayer_aim1"}, {});
  return table;
}
// Adds b1 to the animated layers, one of the five pieces that the crusher's drop makes visible.
const Mix& donutMix() {
  static const Mix table = mixToBlender({"bowl7_mixlayer_aim3", "bowl7_mixlayer_aim1", "b1"}, {});
  return table;
}

const Pairs& cookieOven() {
  static const Pairs table = {loadOven()};
  return table;
}
const Pairs& donutOvenAndCrusher() {
  static const Act noteCrushed = [](Stage& s) { s.self.world().log().line("here"); };
  // The crusher's collider goes off before the crushing starts, so it takes the butter once. The
  // pieces appear after 2 s, the crusher stops 2 s later, and the sugar pot is called only when
  // crusher and butter bowl have had 1.1 s for their 1 s exit.
  static const Pairs table = {
      loadOven(),
      {"crusher",
       "butterr",
       {
           take<Drag_Game4>("butthand"),
           hide("butterr"),
           colliderOff("crusher"),
           show("butterr1"),
           animatorOn("crusher"),
           burst("butt"),
           wait(2),
           show("b1"),
           show("b2"),
           show("b3"),
           show("b4"),
           show("b5"),
           wait(2),
           animatorOff("crusher"),
           calm("butt"),
           wait(0.3),
           noteCrushed,
           move("crusher", {.x = -15, .time = 1}),
           move("butter_bowl", {.x = 15, .time = 1}),
           wait(1.1),
           sugarPotComes(),
       }},
  };
  return table;
}

const Pairs& cookieDecoration() {
  // Every drop calls the item of the next one: con1 brings con2, and so on to con4, which brings
  // the tray; then stick11 readies stick22, stick22 readies toy22, and the toy sends the tray
  // away.
  static const Pairs table = {
      bakedSweetOnTable(),
      pipeCone({"con1", "cone4", "cone11", 5.1}, coneComes("con2")),
      pipeCone({"con2", "cone3", "cone22", 5.1}, coneComes("con3")),
      pipeCone({"con3", "cone2", "cone33", 5.1}, coneComes("con4")),
      pipeCone({"con4", "cone1", "cone44", 7.1}, trayComes()),
      placeOnSweet("stick11", "stick1", itemReady("stick22")),
      placeOnSweet("stick22", "stick2", itemReady("toy22")),
      placeOnSweet("toy22", "toy1", trayLeaves()),
  };
  return table;
}

// The gift cookies end with the faces list coming in, not the finale.
const Pairs& giftCookieDecoration() {
  // Two cones are enough here, so con2 already brings the tray. The toy's drop is written out
  // because its ending differs: bowl5 leaves and grid2 slides to x 3.99.
  static const Pairs table = {
      bakedSweetOnTable(),
      pipeCone({"con1", "cone1", "cone11", 5.1}, coneComes("con2")),
      pipeCone({"con2", "cone2", "cone22", 5.1}, trayComes({sound("run")})),
      placeOnSweet("stick11", "stick1", itemReady("stick22")),
      placeOnSweet("stick22", "stick2", itemReady("toy22")),
      {"collider4",
       "toy22",
       {
           take<Drag_Game4>("stickhand"),
           hide("toy22"),
           colliderOff("collider4"),
           show("toy1"),
           wait(1),
           cue(),
           wait(1),
           move("bowl5", {.x = -15, .time = 1, .ease = dropIn}),
           move("grid2", {.x = 3.99f, .time = 1, .ease = bounce}),
       }},
  };
  return table;
}

const Pairs& donutDecoration() {
  // The cones come in the order con1, conn4, con2, con3, which follows from the calls and not from
  // the numbers. A third stick stands between stick22 and the toy.
  static const Pairs table = {
      bakedSweetOnTable(),
      pipeCone({"con1", "cone4", "cone11", 5.1}, coneComes("conn4")),
      pipeCone({"conn4", "cone444", "cone44", 7.1}, coneComes("con2")),
      pipeCone({"con2", "cone3", "cone22", 5.1}, coneComes("con3")),
      pipeCone({"con3", "cone2", "cone33", 5.1}, trayComes()),
      placeOnSweet("stick11", "stick1", itemReady("stick22")),
      placeOnSweet("stick22", "stick2", itemReady("stick33")),
      placeOnSweet("stick33", "stick3", itemReady("toy22")),
      placeOnSweet("toy22", "toy1", trayLeaves()),
  };
  return table;
}

const Pairs& giftBox() {
  // The close button is switched on after 0.6 s, when the bowl's 0.5 s move and shrink are done,
  // so the box cannot be closed over cookies still on their way.
  static const Pairs table = {
      {"collider_gif",
       "bowl",
       {
           take<Drag3>("gifhand"),
           move("bowl", {.x = -2.15f, .y = -1.158f, .time = 0.5f}),
           scale("bowl", {.x = 0.3f, .y = 0.3f, .time = 0.5f}),
           wait(0.6),
           buttonOn("close"),
           show("closehand"),
           move("tray", {.x = 15, .time = 0.5f}),
       }},
  };
  return table;
}

const Pairs& friendTakesGift() {
  // Makes the dropped gift a child of the body, so it goes along wherever the body moves.
  static const Act carriedByFriend = [](Stage& s) { s.dropped.setParent(s["body"]); };
  // The key "ggg" is a tag and not an object name, since colliderbody is declared with
  // Knows::tags. The body's collider goes off first, so the gift is taken once.
  static const Pairs table = {
      {"body",
       "ggg",
       {
           take<Drag4>("lasthand"),
           colliderOff("body"),
           carriedByFriend,
           move("g1", {.x = 4.96f, .y = 4.08f, .time = 1}),
           scale("g1", {.x = 2, .y = 2, .time = 0.9f}),
           wait(1.1),
           cue(),
           wait(0.5),
           finale(),
       }},
  };
  return table;
}

}  // namespace sm::sweets
