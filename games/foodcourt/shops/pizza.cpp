/*
 * Runs the pizza visit as a fixed sequence in which each finished step offers the next.
 * Pizza_Scene draws and dresses the order at the start, but the customer comes in only when the
 * sign is tapped. On the dough, Collider_Pizza takes the sauce and then the rows of kPieces one by
 * one: offer() enables a piece, and place() or cheese() lays it and offers the row after it. The
 * finished pizza goes through Pain_1, which bakes it, and Trey_Collider, which puts it on the
 * tray, to Pizza_Character_Collider. Colliders keep the order, since each step switches its own
 * off and the next one on.
 */
#include "games/foodcourt/shops/pizza.hpp"

#include <array>
#include <string>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

namespace {

// Objects change_1 to change_10 all take the ordered topping's sprite; the first three are the
// ones kPieces lays on the dough.
constexpr int kOrderPieces = 10;

struct Order {
  const char* piece;
  const char* pizza;  // empty keeps the scene's margherita
  const char* bubble;
};
constexpr std::array<Order, 3> kOrders = {{
    {"basil_leaff", "", ""},
    {"single-pepproni", "pepperoni-pizza", "Pepperonni-Pizza-Please!!!"},
    {"single-mushroom", "Mushroom-pizza", "Mushroom-Pizza-Please!!!"},
}};

// The rows stand in the order in which the child is offered them, as place() goes on to which + 1.
// The position is relative to the dough, whose child the piece becomes.
struct Piece {
  const char* name;
  const char* bowl;
  float x, y;  // on the dough
  bool pauseAfter;
};
constexpr std::array<Piece, 16> kPieces = {{
    {"salaami_1", "salaami_bowl_back", -0.2f, 0.08f, false},
    {"salaami_2", "salaami_bowl_back", 0, 0.07f, false},
    {"salaami_3", "salaami_bowl_back", 0.13f, -0.07f, true},
    {"tomato_1", "tomato_bowl_back", 0.15f, -0.09f, false},
    {"tomato_2", "tomato_bowl_back", 0.042f, 0.219f, false},
    {"tomato_3", "tomato_bowl_back", -0.194f, -0.14f, true},
    {"mushroom_1", "mushroom_bowl_back", 0.23f, 0.12f, false},
    {"mushroom_2", "mushroom_bowl_back", -0.13f, 0.19f, false},
    {"mushroom_3", "mushroom_bowl_back", -0.194f, -0.14f, false},
    {"capsicum_1", "capsicum_bowl_back", -0.194f, -0.14f, false},
    {"capsicum_2", "capsicum_bowl_back", -0.06f, -0.05f, false},
    {"capsicum_3", "capsicum_bowl_back", 0.06f, 0.1f, false},
    {"cheddar_chees_B", "cheddar_bowl_back", 0, 0, false},
    {"change_1", "Change_Bowl_Back", -0.194f, -0.14f, false},
    {"change_2", "Change_Bowl_Back", 0.042f, 0.219f, false},
    {"change_3", "Change_Bowl_Back", -0.2f, 0.08f, false},
}};
// Both constants are row numbers in kPieces and must move with the table. kLast has to be the
// final row: a smaller value would leave rows out, a larger one would let place() offer a row past
// the end.
constexpr int kCheese = 12;
constexpr int kLast = 15;

const Opening kOpening{.orders = 3,
                       .drawAfter = 0.1f,
                       .walkAfter = 0,
                       .customer = {.customer = "Character",
                                    .walk = {.x = -2.97f, .y = 1.25f, .scale = 0.3f, .time = 4.7f},
                                    .pause = 1.3f,
                                    .bubble = {.scale = 2.7f,
                                               .opening = 1.1f,
                                               .shown = 4.7f,
                                               .name = "Margretta-Pizza-Please!!!"}},
                       .hintAfter = 0,
                       .hint = {.hand = "hand_1", .item = "tomato-sauce", .target = "pizza-dough"}};

void zoomOnDough() {
  stage::zoom("Back_Ground", 4.7f, -0.07f, 2, 1);
}

void zoomOut() {
  stage::zoom("Back_Ground", 0, 0, 1, 1);
}

}  // namespace

// The draw and the sign's animation start side by side; the customer is not welcomed here but in
// Marghetto_Pizza.
void Pizza_Scene::start() {
  openCourtScene(*this);
  std::vector<const char*> pieces = {"tomato-sauce"};
  for (const Piece& p : kPieces) pieces.push_back(p.name);
  keepHints({{"hand_1", -3.28f, -1.03f, 0.3f, pieces, "pizza-dough"},
             {"hand_2", -1.02f, 0.43f, 0.6f, {"ready_marghritto"}, "pain"},
             {"hand_3", 0.46f, 0.43f, 0.6f, {}, "pizza-dough"},
             {"hand_4", -0.16f, -0.47f, 0.6f, {}, "pizza-dough"},
             {"hand_t", 1.72f, -0.1f, 0.6f, {"ready_marghritto"}, "pizza-tray"},
             {"hand_ch", 1.81f, -0.03f, 0.6f, {"pizza-tray"}, "collider_ch"}});
  run(Randoms());
  run(Start_Action());
}

// Order counts from 1, so it must lie between 1 and 3: order 2 reads row 1, and the change pieces
// take the sprite of single-pepproni.
void Pizza_Scene::dress(int order) {
  const Order& o = kOrders[order - 1];
  for (int n = 1; n <= kOrderPieces; ++n)
    takeSprite(find("change_" + std::to_string(n)), find(o.piece));
  // An order without a pizza of its own stops here, after its pieces are dressed; the finished
  // pizza and the bubble keep the scene's sprites.
  if (!*o.pizza) return;
  takeSprite(find("ready_marghritto"), find(o.pizza));
  takeSprite(find("Margretta-Pizza-Please!!!"), find(o.bubble));
}

// The draw is awaited because dress() uses radom as an index, and its starting value of 0 is no
// valid order.
StepChain Pizza_Scene::Randoms() {
  co_await drawOrder(kOpening, radom);
  dress(radom);
}

StepChain Pizza_Scene::Start_Action() {
  co_await seconds(0.1);
  pulse(find("T_d"), 1.5f, 0.3f);
  bobHints();
  Object sign = find("Margherita_Pizza");
  moveLocal(sign, 0.17f, -0.42f, 1.5f);
  sign.rotateTo({.z = 7, .time = 0.3f, .local = true, .loop = Loop::pingPong});
}

StepChain Pizza_Scene::Marghetto_Pizza() {
  // The customer comes in once a visit, however often the sign is tapped.
  if (walkedIn_) co_return;
  // Set before the welcome is awaited, so a tap that comes while the customer is still walking
  // finds it true.
  walkedIn_ = true;
  // The sign has done its work: it leaves and is a button no more.
  stage::setButton("Margherita_Pizza", false);
  co_await welcome(kOpening);
  co_await seconds(1.5);

  // A bottle already on the dough is left still.
  Object bottle = find("tomato-sauce");
  // The bottle can be taken as soon as ordered() has enabled it, so the child may have dropped it
  // during the 1.5 s wait. By then sauce() has ended the carrying, and a looping shake begun now
  // would come after the call that stops it.
  if (carriable(bottle))
    bottle.shake({.amount = {0, 0, -15}, .time = 0.2f, .loop = Loop::pingPong});
}

// The sign leaves with a sparkle before the customer comes in.
StepChain Pizza_Scene::comeIn() {
  co_await seconds(0.1);
  stage::sound("clicks");
  for (const char* hit : {"hit", "hit1", "hit2"}) stage::burst(hit);
  co_await seconds(0.1);

  moveLocal(find("Margherita_Pizza"), -7.94f, -0.42f, 1.5f);
  co_await seconds(1.6);

  stage::hide("alpha");
}

// The pizza things come onto the counter, and the sauce is to hand.
StepChain Pizza_Scene::ordered() {
  co_await seconds(0.5);

  moveLocal(find("All_Mar"), -2.46f, -1.08f, 1.5f);
  co_await seconds(1.5);

  // Enabled only when the counter's things have finished their 1.5 s move, so the bottle is not
  // taken while still sliding in.
  find("tomato-sauce").collider().enabled = true;
}

StepChain Pizza_Scene::Replay() {
  co_await seconds(0.1);
  world().log().line("Again");
  world().loadScene("Pizza");
}

StepChain Pizza_Scene::Next_Btn() {
  return finishVisit(
      *this, {.shop = Shop::pizza, .kitchenMarker = 3, .click = false, .before = "Complete"});
}

// The sauce is known by its tag and only the dough takes it; the pieces are known by name. A piece
// named tomato_1 matches at p = 3 and is placed by row 3, while the cheese at p = 12 has its own
// method because it is grated and not laid down.
StepChain Collider_Pizza::entered(Object other) {
  if (object().name() == "pizza-dough" && other.tag() == "tomato_souce") co_await sauce(other);
  for (int p = 0; p < static_cast<int>(kPieces.size()); ++p) {
    if (other.name() != kPieces[p].name) continue;
    co_await seconds(0.1);
    if (p == kCheese)
      co_await cheese(other);
    else
      co_await place(other, p);
  }
}

// Switches on the three things that place() and cheese() switch off again: the piece's collider,
// the hint and the bowl's animation. A new kind of step has to undo all three as well.
void Collider_Pizza::offer(int which) {
  const Piece& p = kPieces[which];
  stage::setCollider(p.name, true);
  hintFor(find("hand_1"), find(p.name), object());
  stage::setAnimator(p.bowl, true);
}

StepChain Collider_Pizza::sauce(Object bottle) {
  dropCue();
  stage::hide("hand_1");
  bottle.shake({.amount = {0, 0, 0}, .time = 1});  // ends the wobble
  stopCarry(bottle);
  bottle.collider().enabled = false;
  zoomOnDough();
  // A little longer than the 1 s zoom, so the pouring starts with the view at rest.
  co_await seconds(1.1);

  co_await pour(bottle, {.layer = "Souce_layer",
                         .tilt = {.x = -3.23f, .y = -0.86f, .angle = -72, .time = 1},
                         .drip = {.name = "T_d", .after = 1.1f, .shake = -65, .time = 1.1f},
                         .rest = {.x = 0.33f, .y = 0.82f}});
  co_await seconds(1.1);

  zoomOut();
  co_await seconds(1.1);
  // Starts the run through kPieces; from here each piece offers its successor.
  offer(0);
}

StepChain Collider_Pizza::place(Object piece, int which) {
  const Piece& p = kPieces[which];
  dropCue();
  stage::setAnimator(p.bowl, false);
  stage::hide("hand_1");
  stopCarry(piece);
  piece.collider().enabled = false;
  // Done before the move, so that x and y count from the dough and the piece stays on it
  // afterwards.
  piece.setParent(object());
  // The view is left on the dough between pieces; only the last one zooms out again.
  zoomOnDough();
  moveLocal(piece, p.x, p.y, 1);
  co_await seconds(1);

  // Row 15 has no successor, so the finished pizza is offered in its place, with the oven as its
  // target.
  if (which == kLast) {
    zoomOut();
    co_await seconds(1.1);
    stage::setCollider("ready_marghritto", true);
    hintFor(find("hand_2"), find("ready_marghritto"), find("pain"));
    co_return;
  }
  // Rows 2 and 5, the last salaami and the last tomato, rest 1.1 s before the next kind is
  // offered.
  if (p.pauseAfter) co_await seconds(1.1);
  offer(which + 1);
}

// The block is not made a child of the dough: it tilts above it, is grated for 2 s and goes back,
// and Cheeze_layer is what remains on the pizza.
StepChain Collider_Pizza::cheese(Object cheese) {
  dropCue();
  stage::setAnimator("cheddar_bowl_back", false);
  stage::hide("hand_1");
  stopCarry(cheese);
  cheese.collider().enabled = false;
  cheese.rotateTo({.z = -45, .time = 1, .local = true});
  moveLocal(cheese, -2.96f, -0.7f, 1);
  co_await seconds(1.1);

  Object grated = find("cheez_p");
  stage::burst(grated);
  cheese.rotateTo({.z = -57, .time = 0.2f, .local = true, .loop = Loop::pingPong});
  co_await seconds(2);

  grated.particles().stop();
  stage::show("Cheeze_layer");
  cheese.rotateTo({.z = 0, .time = 1, .local = true});
  moveLocal(cheese, -2.492f, 0.341f, 1);
  co_await seconds(1);
  // Row 13, change_1, the first piece of the ordered topping.
  offer(kCheese + 1);
}

StepChain Pain_1::entered(Object pizza) {
  co_await seconds(0.1);
  if (object().name() != "pain" || pizza.name() != "ready_marghritto") co_return;
  stage::burst("hit1");
  stage::sound("drags");
  object().collider().enabled = false;
  // Only the colliders go off and the carrying is left alone, because the pizza has to be carried
  // on to the tray after baking. The oven's own collider stays off, so the pizza is not baked
  // again on its way out.
  pizza.collider().enabled = false;
  stage::hide("hand_2");
  co_await seconds(0.1);

  stage::zoom("Back_Ground", -1, -0.54f, 2, 1);
  moveLocal(pizza, 1.88f, 1.03f, 1);
  co_await seconds(1);

  Object lid = find("dhakkan_1");
  moveLocal(lid, -0.57f, 0, 1);
  co_await seconds(1);

  stage::sound("dhakkans");
  stage::sound("heats");
  stage::burst("steam_p");
  // The baking time; the heating sound is stopped by hand when it is over.
  co_await seconds(4.2);

  find("heats").audio().stop();
  Pizza_Demo.setActive(false);
  stage::show(pizza);
  // The pizza can be taken again only now, together with the tray's collider, so the tray is the
  // next place that reacts to it.
  pizza.collider().enabled = true;
  stage::setCollider("pizza-tray", true);
  hintFor(find("hand_t"), pizza, find("pizza-tray"));
  co_await seconds(0.1);
  moveLocal(lid, 9.57f, 0, 1);
}

StepChain Trey_Collider::entered(Object pizza) {
  co_await seconds(0.1);
  if (object().name() != "pizza-tray" || pizza.name() != "ready_marghritto") co_return;
  stage::burst("hit2");
  stage::sound("drags");
  stopCarry(pizza);
  pizza.collider().enabled = false;
  stage::hide("hand_t");
  // The pizza becomes part of the tray, so from here on only the tray needs carrying, and the
  // scale and position below are relative to it.
  pizza.setParent(object());
  co_await seconds(0.1);

  pizza.scaleTo({.x = 1.2f, .y = 1, .time = 0.01f, .local = true});
  moveLocal(pizza, 0.52f, 0.12f, 0.3f);
  moveLocal(find("Back_Ground"), -4.54f, -0.31f, 0.3f);
  co_await seconds(2.1);

  moveLocal(find("Bowls"), -12, 0, 1);
  stage::zoom("Back_Ground", 0, 0, 1, 1);
  co_await seconds(1.1);

  // Comes after the view has zoomed back out, so the tray is released when the move to the
  // customer can be seen whole.
  letCarry(object());
  stage::setCollider("collider_ch", true);
  hintFor(find("hand_ch"), object(), find("collider_ch"));
}

const ServingPlan& Pizza_Character_Collider::plan() const {
  // Static, so the reference handed out outlives the call.
  static const ServingPlan pizza{"collider_ch", 3, 4.6f, 1.5f, Ease::linear};
  return pizza;
}

void Pizza_Character_Collider::cue() {
  stage::burst("hit3");
  stage::sound("drags");
}

bool Pizza_Character_Collider::takes(Object dish) const {
  return dish.name() == "pizza-tray";
}

StepChain Pizza_Character_Collider::take(Object tray) {
  // The tray is taken out of the child's hands before it is shrunk and moved, so dragging cannot
  // work against the 0.3 s move.
  stopCarry(tray);
  tray.collider().enabled = false;
  stage::hide("hand_ch");
  co_await seconds(0.1);

  tray.scaleTo({.x = 0.8f, .y = 0.8f, .time = 0.001f, .local = true});
  moveLocal(tray, -2.53f, -0.08f, 0.3f);
  co_await seconds(0.3);

  // The verdict is drawn at random and does not depend on the pizza: 1 is happy, any other draw
  // sad. The chosen mouth goes to order 7 and the other to -3, so the one covers the other.
  ran = world().random().range(1, 3);
  const bool happy = ran == 1;
  find(happy ? "happy_lip" : "sad_lip").sprite().order = 7;
  find(happy ? "sad_lip" : "happy_lip").sprite().order = -3;
  stage::show(happy ? "ok" : "cross");
  co_await seconds(0.3);
}

}  // namespace sm::foodcourt
