/*
 * Checks the later popcorn scenes: filling a box with the spoon, decorating it, choosing a
 * container and laying on the topping. Most tests open a real scene, send the messages its buttons
 * would send, step the frames and compare positions, visibility and colliders. Choices pass from
 * scene to scene through the shared GameManager, so a test that starts midway writes them there
 * before it opens the scene. The call-out and card tests need no scene and build a small world of
 * their own.
 */
#include <glm/geometric.hpp>

#include "games/popcorn/decorating/containers.hpp"
#include "platform/particles/particles.hpp"
#include "shell/drag.hpp"
#include "shell/glint_button.hpp"
#include "tests/games/popcorn/fixture.hpp"

namespace sm::test {
namespace {

// Glides end on computed floats, so positions count as equal when less than a thousandth of a unit
// apart.
bool near(glm::vec3 a, glm::vec3 b) {
  return glm::distance(a, b) < 1e-3f;
}

class Boxes : public PopcornScene {
 protected:
  void SetUp() override {
    open("Boxes");
    run(7.5);
  }
  // The wait covers the spoon's whole way in. Called before a box is chosen, the spoon's collider
  // and hint stay off.
  void spoonIn() {
    send("Scene", "Grid_Remove");
    run(4.2);
  }
};

TEST_F(Boxes, TheSpoonWaitsForABoxAndOutOfRangeBoxesChangeNothing) {
  spoonIn();
  EXPECT_FALSE(at("sapoon").collider().enabled);
  EXPECT_FALSE(shown("h_1"));
  // An item of 0 is the fixture's default and is sent as the bare message; 11 and -3 go along as
  // numbers.
  for (int bad : {0, 11, -3}) send("Scene", "Box_Active_Table", bad);
  run(0.3);
  EXPECT_EQ(GameManager::Instance().Box, 0);
  send("Scene", "Box_Active_Table", 7);
  run(0.2);
  // Box 2 is chosen only 0.2 s after box 7, and the later choice must win: box 7 is no longer
  // found and 2 is what gets stored.
  send("Scene", "Box_Active_Table", 2);
  run(1.8);
  EXPECT_FALSE(game.world().find("box_7"));
  EXPECT_TRUE(at("box_2").active());
  EXPECT_EQ(GameManager::Instance().Box, 2);
  EXPECT_TRUE(near(place("Round"), {-7.41f, -2.02f, 0}));
  spoonIn();
  EXPECT_TRUE(at("sapoon").collider().enabled);
  EXPECT_TRUE(shown("h_1"));
  // The popcorn must hang on the spoon as its children, or it would stay behind when the spoon is
  // carried.
  for (Object piece : game.world().findAllTag("corn1")) EXPECT_EQ(piece.parent(), at("sapoon"));
  expectNoFaults();
}

TEST_F(Boxes, ThreeScoopsFillTheBoxAndASecondSpoonCallCannotCutARoundShort) {
  send("Scene", "Box_Active_Table", 4);
  run(2);
  spoonIn();
  drop("Box_Button", "Box_Button");  // a stray object entering the zone is ignored
  for (int round = 1; round <= 3; ++round) {
    drop("sapoon", "Box_Collider");
    run(0.5);
    send("Scene", "Grid_Remove");  // refused: the spoon is on its round
    run(6);
    EXPECT_TRUE(shown("popcorn_box_" + std::to_string(round)));
    EXPECT_EQ(at("Box_Collider").script<popcorn::Spoon_Collider>().count, round);
    // After rounds 1 and 2 the spoon can be carried again; after round 3 both its collider and its
    // Drag are gone, so a fourth scoop cannot start.
    const bool waits = round < 3;
    EXPECT_EQ(at("sapoon").collider().enabled, waits) << "round " << round;
    EXPECT_EQ(at("sapoon").findScript<Drag>() != nullptr, waits) << "round " << round;
  }
  run(1.6);
  EXPECT_TRUE(near(at("Next_Btn").position(), {-7.81f, 4.2f, 0}));
  send("Scene", "Next_Btn");
  EXPECT_EQ(LoadingScene::SceneNumber, 11);
  expectNoFaults();
}

// A spoon that slips off the box and straight back fills one round and comes back for the next.
TEST_F(Boxes, ASpoonThatSlipsOffTheBoxAndBackFillsOneRound) {
  send("Scene", "Box_Active_Table", 4);
  run(2);
  spoonIn();
  const glm::vec3 waiting = at("sapoon").worldPosition();
  glm::vec3 box = at("Box_Collider").worldPosition();
  // The spoon keeps its own depth, as it would under a finger, and moves only across the screen.
  box.z = waiting.z;
  for (int round = 1; round <= 2; ++round) {
    // On, off and on again at 0.04 s each, which is two frames a step, so the second entry comes
    // while the first has barely been noticed. The count must still go up by just one.
    for (glm::vec3 to : {box, waiting, box}) {
      at("sapoon").setWorldPosition(to);
      run(0.04);
    }
    run(6.5);
    EXPECT_EQ(at("Box_Collider").script<popcorn::Spoon_Collider>().count, round);
    EXPECT_TRUE(at("sapoon").collider().enabled) << "round " << round;
    EXPECT_TRUE(near(at("sapoon").worldPosition(), waiting)) << "round " << round;
  }
  expectNoFaults();
}

// The spoon left beyond the box and called again comes back past the box without filling it.
TEST_F(Boxes, ASpoonCalledAgainPassesTheBoxWithoutARound) {
  send("Scene", "Box_Active_Table", 1);
  run(2);
  spoonIn();
  // From x = -12 the way back to the waiting place at 6.33 leads across the box, with no finger
  // holding the spoon.
  at("sapoon").setPosition({-12, -0.42f, 0});
  run(0.2);
  send("Scene", "Box_Active_Table", 1);
  run(1.8);
  spoonIn();
  EXPECT_EQ(at("Box_Collider").script<popcorn::Spoon_Collider>().count, 0);
  EXPECT_TRUE(near(place("sapoon"), {6.33f, -0.42f, 0}));
  EXPECT_TRUE(at("sapoon").collider().enabled);
  expectNoFaults();
}

// The scoop's hint rides on it wherever a child leaves it, and hides while the scoop is called
// back to the bowl.
TEST_F(Boxes, TheScoopsHintGoesWithTheScoop) {
  Toucher t(game);
  // True when the hint is visible and its position falls inside the scoop's box on the screen,
  // whose x and y are the low corner and z and w the high one.
  const auto hintOnScoop = [&] {
    glm::vec4 box;
    EXPECT_TRUE(Toucher::screenBox(game.world(), at("sapoon"), box));
    const glm::vec2 tip = game.world().worldToScreen(at("h_1").worldPosition());
    return shown("h_1") && tip.x >= box.x && tip.x <= box.z && tip.y >= box.y && tip.y <= box.w;
  };
  t.tap("box_btn_4");
  run(2);
  t.tap("Round");
  run(4.5);
  EXPECT_TRUE(hintOnScoop());
  const glm::vec2 from = t.centre("sapoon");
  t.down(from);
  // Ten steps measured from the starting point, 500 pixels left and 150 along y in all, so the
  // scoop is dragged rather than thrown across in one jump.
  for (int i = 1; i <= 10; ++i) t.move(from + glm::vec2(-50, 15) * float(i));
  t.up();
  run(1);
  EXPECT_TRUE(hintOnScoop()) << "left where the child let go";
  t.tap("box_btn_2");
  run(2);
  t.tap("Round");
  // Half a second is partway through the return; the four seconds after it complete the same 4.5 s
  // wait as the first time.
  run(0.5);
  EXPECT_FALSE(shown("h_1")) << "while the scoop comes back";
  run(4);
  EXPECT_TRUE(hintOnScoop());
  expectNoFaults();
}

// Opens nothing by itself, because the scene reads the stored box and mode when it opens and each
// test has to set them first.
class Decoration : public PopcornScene {};

TEST_F(Decoration, TheChosenBoxAndModeArriveAndOnlyTheLastTabsPanelStaysUp) {
  GameManager::Instance().Box = 7;
  GameManager::Instance().simple = 1;
  open("Decoration_Scene");
  run(7);
  EXPECT_TRUE(at("box_7").active());
  EXPECT_TRUE(at("Simple_Popcorn").active());
  EXPECT_FALSE(game.world().find("Color_Popcorn"));
  EXPECT_TRUE(shown("p_t (12)"));
  // A quick change of tabs: the ears panel's later moves must not bring it back up.
  send("Decoration", "Grid_Btn", 2);
  run(0.5);
  send("Decoration", "Grid_Btn", 3);
  run(3);
  EXPECT_TRUE(near(place("Eyes_Btn"), {4.4f, 1.16f, 0}));
  EXPECT_TRUE(near(place("Ears_Btn"), {4.4f, -3.16f, 0}));
  EXPECT_TRUE(shown("ears_g") && shown("eyes_g"));
  expectNoFaults();
}

TEST_F(Decoration, NextComesOnceEveryKindHasAnItem) {
  open("Decoration_Scene");
  run(7);
  // Compared exactly further down, not with near: a button that has not been moved keeps the very
  // same coordinates.
  const glm::vec3 parked = place("Next_Btn");
  send("Decoration", "Candy_Btn", 9);  // no such candy: nothing changes
  // Four of the five kinds get an item here. The candy is still lacking, since the call with 9
  // must not count, so Next stays parked until candy 5 is sent.
  for (const char* kind : {"Ears_Btn", "Eyes_Btn", "Horns_Btn", "Wings_Btn"})
    send("Decoration", kind, 2);
  run(2);
  EXPECT_FALSE(shown("candy_active"));
  EXPECT_EQ(place("Next_Btn"), parked);
  send("Decoration", "Candy_Btn", 5);
  run(2);
  EXPECT_TRUE(shown("candy_active"));
  EXPECT_TRUE(near(place("Next_Btn"), {-8.85f, 4.2f, 0}));
  send("Decoration", "Next_Btn");
  EXPECT_EQ(LoadingScene::SceneNumber, 12);
  expectNoFaults();
}

// The mode chosen in the mode menu reaches the decoration and the topping, also when a coloured
// game follows a plain one.
TEST_F(Decoration, TheChosenModeArrivesInTheLaterScenes) {
  struct Mode {
    const char* message;
    int simple, scene;
    const char *shows, *hidden;
  };
  // The plain mode runs first on purpose. Nothing resets GameManager between the two passes, so
  // the coloured one has to turn the stored 1 back to 0 itself.
  for (const Mode& m : {Mode{"Box_Simple", 1, 8, "Simple_Popcorn", "Color_Popcorn"},
                        Mode{"Box_Colr", 0, 9, "Color_Popcorn", "Simple_Popcorn"}}) {
    open("Selection_Scene");
    send("Menu", m.message);
    run(0.2);
    EXPECT_EQ(GameManager::Instance().simple, m.simple) << m.message;
    EXPECT_EQ(LoadingScene::SceneNumber, m.scene) << m.message;
    // Box and Select stand for choices made in scenes this test skips; only the mode comes from a
    // real menu message.
    GameManager::Instance().Box = 3;
    open("Decoration_Scene");
    run(0.1);
    EXPECT_TRUE(at(m.shows).active()) << m.message;
    EXPECT_FALSE(game.world().find(m.hidden)) << m.message;
    GameManager::Instance().Select = 6;
    open("Topiong _Scene");
    run(0.1);
    // Popcorn pieces take the sample's picture in the plain mode alone, so sharing it with the
    // sample tells which look was applied.
    const bool plainLook = at("pop_0").sprite().sprite == at("simple_pop_corn").sprite().sprite;
    EXPECT_EQ(plainLook, m.simple == 1) << m.message;
    EXPECT_TRUE(at("cake_6").active()) << m.message;
  }
  expectNoFaults();
}

class Containers : public PopcornScene {
 protected:
  void SetUp() override { open("Selection_Scene7"); }
};

TEST_F(Containers, EachChoiceStoresItsContainerAndOpensTheTopping) {
  struct Case {
    const char* grid;
    int item, select;
  };
  // Cakes are stored after the containers of the first grid: cake 1 becomes 1 + 3 = 4 and cake 4
  // becomes 7, while item 2 of the first grid stays 2.
  for (const Case& c :
       {Case{"First_Grid", 2, 2}, Case{"Cake_Grid", 4, 7}, Case{"Cake_Grid", 1, 4}}) {
    // Opened afresh for each case, since the one before has left for the topping scene.
    open("Selection_Scene7");
    send("Choice", c.grid, c.item);
    run(1.1);
    EXPECT_EQ(GameManager::Instance().Select, c.select) << c.grid << " " << c.item;
    run(0.3);
    EXPECT_EQ(game.world().sceneName(), "Topiong _Scene") << c.grid << " " << c.item;
  }
  expectNoFaults();
}

TEST_F(Containers, TheSwapAndOutOfRangeItemsStoreNothing) {
  send("Choice", "First_Grid", 5);
  send("Choice", "Cake_Grid", 0);
  send("Choice", "First_Grid", 4);
  // A real choice has changed the scene after 1.4 s, so waiting 1.7 s shows that none of these
  // calls was taken as one.
  run(1.7);
  EXPECT_EQ(GameManager::Instance().Select, 0);
  EXPECT_EQ(game.world().sceneName(), "Selection_Scene7");
  EXPECT_TRUE(near(place("Grid_Cake"), {7.1693f, 6.5452f, 0}));
  // The buttons change over with the grids: the one on the grid sent away stops answering and the
  // one on the cake grid starts.
  EXPECT_FALSE(at("Btn_1").script<GlintButton>().enabled());
  EXPECT_TRUE(at("Btn_1_c").script<GlintButton>().enabled());
  expectNoFaults();
}

class Topping : public PopcornScene {};

TEST_F(Topping, PiecesTakeTheSlotsInDropOrderAndTheFourteenthEndsTheTopping) {
  GameManager::Instance().Select = 5;
  GameManager::Instance().simple = 1;
  open("Topiong _Scene");
  run(1.3);
  EXPECT_TRUE(at("cake_5").active());
  EXPECT_TRUE(shown("hand_1"));
  const SpriteRef plain = at("simple_pop_corn").sprite().sprite;
  // Dropped from the highest number down, so that a slot picked by the piece's own number would be
  // noticed: pop_13 belongs in slot 0 and pop_0 in slot 13.
  for (int i = 13; i >= 0; --i) {
    Object piece = at("pop_" + std::to_string(i));
    EXPECT_EQ(piece.sprite().sprite, plain);
    drop(piece.name(), "Collider_5");
    // A piece that has been taken can neither touch the zone again nor be dragged off it.
    EXPECT_FALSE(piece.collider().enabled);
    EXPECT_EQ(piece.findScript<Drag>(), nullptr);
  }
  // Gives the last piece time to settle in its slot and the buttons time to arrive before
  // positions are compared.
  run(1.2);
  for (int i = 13, slot = 0; i >= 0; --i, ++slot)
    EXPECT_TRUE(near(at("pop_" + std::to_string(i)).worldPosition(),
                     at("s5_" + std::to_string(slot)).worldPosition()))
        << "piece " << i;
  EXPECT_FALSE(shown("hand_1"));
  EXPECT_FALSE(at("Collider_5").collider().enabled);
  EXPECT_TRUE(near(place("Buttons"), glm::vec3(0)));
  send("Topping", "Next_Btn");
  run(0.2);
  EXPECT_EQ(LoadingScene::SceneNumber, 100);
  expectNoFaults();
}

// A piece let go anywhere but on the container glides back to its place on the plate, clear of
// the others and in view.
TEST_F(Topping, APieceLetGoElsewhereGoesBackToThePlate) {
  GameManager::Instance().Select = 2;
  open("Topiong _Scene");
  run(1.3);
  Object piece = at("pop_4");
  const glm::vec3 home = piece.position();
  // The piece is moved without a finger, so the release is called by hand. It lies on another
  // piece's place, where it must not stay.
  piece.setWorldPosition(at("pop_9").worldPosition());
  piece.script<Drag>().onMouseUp();
  run(0.1);
  EXPECT_FALSE(piece.collider().enabled) << "no drop zone takes it on its way";
  run(0.4);
  EXPECT_TRUE(near(piece.position(), home));
  // Back home the collider is on again, so the piece can be picked up for another try.
  EXPECT_TRUE(piece.collider().enabled);
  EXPECT_EQ(at("Collider_2").script<popcorn::Collider_Toping>().counter, 0);
  expectNoFaults();
}

// The call-out panel and the card target, in a small scene of their own.
class CallOutsAndCard : public ::testing::Test {
 protected:
  // No game files are needed: the asset folder does not exist, and the objects get bare sprites.
  // The scripts are registered before the world is made.
  CallOutsAndCard() {
    shell::registerScripts(registry);
    popcorn::registerScripts(registry);
    world = std::make_unique<World>(assets, registry);
    Object cam = world->create("Main Camera");
    world->data(cam).camera = std::make_unique<Camera>();
  }
  Object make(const std::string& name, glm::vec3 at, bool collider) {
    Object o = world->create(name);
    o.setPosition(at);
    world->data(o).sprite = std::make_unique<SpriteRenderer>();
    if (collider) o.addCollider();
    return o;
  }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world->step();
  }
  // The world is built on the assets and the registry and is declared after them, so it is
  // destroyed before they are.
  AssetLibrary assets{"/nonexistent"};
  ScriptRegistry registry;
  std::unique_ptr<World> world;
};

TEST_F(CallOutsAndCard, TheCallOutDropsAndRisesOnItsLocalY) {
  Object panel = make("Callouts", {2, 6, 0}, false);
  world->create("controller").addScript<popcorn::CallOuts>();
  float lowest = 6;
  // Stepped one frame at a time, because the lowest point is passed on the way and would be missed
  // by looking only at the end. The panel starts at y = 6, dips to about 1 and rests at 4.5, with
  // x unchanged at 2.
  for (int i = 0; i < 5.3 * 60; ++i) {
    run(1.0 / 60);
    lowest = std::min(lowest, panel.position().y);
  }
  EXPECT_NEAR(lowest, 1, 0.1f);
  EXPECT_TRUE(near(panel.position(), {2, 4.5f, 0}));
}

TEST_F(CallOutsAndCard, TheCardStaysWhereDroppedAndBringsNextIn) {
  Object target = make("card_target", {0, 0, 0}, true);
  target.addScript<popcorn::Card_Collider>();
  Object empty = make("empty", {0, 0, 0}, false);
  Object card1 = make("card_1", {-3, 0, 0}, false);
  Object next = make("Next-Button", {0, -9, 0}, false);
  // It can be dragged and has a collider, just like the card, and differs in its name. Lying on
  // the target it must change nothing, so card_1 keeps order 0.
  Object stray = make("not_card", {5, 0, 0}, true);
  stray.addScript<Drag>();
  stray.setPosition({0.2f, 0, 0});
  run(0.2);
  EXPECT_EQ(card1.sprite().order, 0);
  Object card = make("card", {5, 0, 0}, true);
  card.addScript<Drag>();
  // Created away from the target and then moved onto it, so that it enters the zone. The spot is a
  // little off centre to show that the card is not pulled to the middle.
  card.setPosition({0.3f, 0.1f, 0});
  run(0.2);
  EXPECT_EQ(card.parent(), empty);
  EXPECT_TRUE(near(card.worldPosition(), {0.3f, 0.1f, 0}));
  // The dropped card goes behind at -1 while card_1 comes to the front at 19.
  EXPECT_EQ(card.sprite().order, -1);
  EXPECT_FALSE(card.collider().enabled);
  EXPECT_EQ(card.findScript<Drag>(), nullptr);
  EXPECT_EQ(card1.sprite().order, 19);
  // Long enough for both moves to end: card_1 slides across, and the Next button rises from y = -9
  // to -2.1.
  run(4.8 + 2.8);
  EXPECT_TRUE(near(card1.position(), {1.6f, -0.84f, 0}));
  EXPECT_TRUE(near(next.position(), {0.54f, -2.1f, 0}));
  EXPECT_TRUE(target.collider().enabled);
}

}  // namespace
}  // namespace sm::test
