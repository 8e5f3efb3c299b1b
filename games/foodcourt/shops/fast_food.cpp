/*
 * Runs one visit to the sandwich and burger kitchen as a set of timed coroutines. Fast_Food::start
 * sets up the hints, then draws the order, dresses the scene with the drawn sprites and lets the
 * customer in. Collider_Fast_Food sits on both the grill and the plate and keeps its cooking flag
 * equal in the two copies; once the plate is served it replaces itself there with
 * Al_Items_Collider. That script records the toppings in the flags a to g, and its update() turns
 * the sauce bottles on when all seven are set. One sauce sets i, and finish() then lets the plate
 * be carried to the customer.
 */
#include "games/foodcourt/shops/fast_food.hpp"

#include <array>
#include <string>
#include <vector>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

namespace {

constexpr int kPatties = 7;

// The grill and the plate get this through plan(), and topping() and sauce() also pass it to
// zoomOnPlate, so a change made for the patty can reach the later steps too.
const GrillPlan kFastFood{
    .meat = "patties",
    .piece = "meat_1",
    .cookedLook = "ready",
    .burntLook = "burn",
    .burntAt = 0.5f,
    .rawHand = "hand_1",
    .plateHand = "hand_1a",
    .cooking = Cooking::inPlace,
    .offerEndsWithPiece = false,
    .grill = {.takesOne = true,
              .lookOrder = 202,
              .zoomOnceLaid = true,
              .child = false,
              .order = 0,
              .x = 0,
              .y = -0.54f,
              .laying = 1.6f,
              .cooking = 4.6f,
              .zoomingBack = 1.3f,
              .handAhead = 0.6f},
    .plate = {.settle = 0.001f,
              .cueApart = false,
              .zoomX = -6.82f,
              .zoomY = 0.24f,
              .zoomingIn = 0,
              .x = 0,
              .y = 0.099f,
              .looking = 4.6f,
              .zoomingBack = 1.6f},
    .bin = {.settle = 0.1f,
            .stopsBurning = true,
            .hideAgain = true,
            .bursts = {},
            .replay = "Reply",
            .x = 2.7f,
            .y = 0.7f,
            .time = 0.3f,
            .ease = Ease::easeOutBounce},
};
const Opening kOpening{
    .orders = 3,
    .drawAfter = 0.001f,
    .walkAfter = 2.1f,
    .customer = {.customer = "women_ch",
                 .walk = {.x = -2.91f, .y = -0.89f, .scale = 0.25f, .time = 4.7f},
                 .pause = 0,
                 .bubble = {.scale = 2, .opening = 2.7f, .shown = 4.7f}},
    .hintAfter = 0,
    .hint = {.hand = "hand_1", .item = "meat_1", .target = "oven_collider"}};
// The cooking fade, per copy and frame, and the burnt look's alpha that makes the customer sad.
constexpr float kCookStep = 0.005f;
constexpr float kSad = 0.25f;

void zoomOut() {
  stage::zoom("Back_Ground", 0, 0, 1, 1);
}

// Scale, x and y are relative to the plate, because topping() makes the piece the plate's child
// before moving it. A row's index is also its number elsewhere: it picks the flag from a to g, and
// kOffered, kVegetables and kCapsicum refer to it, so reordering the rows means changing those as
// well.
struct Topping {
  const char* piece;
  const char* bowl;
  float scale, x, y;
};
// In the order the plate tests them.
constexpr std::array<Topping, 7> kToppings = {{
    {"vegi_1", "vegi_bowl_back", 0.6f, 0.03f, 0.13f},
    {"onion_1", "onion_bowl_back", 0.5f, 0.03f, 0.13f},
    {"olive_1", "olive_bowl_back", 0.15f, -0.03f, 0.13f},
    {"cocumber_1", "coco_bowl_back", 0.5f, -0.11f, 0.15f},
    {"cheese_1", "cheese_bowl_back", 0.9f, 0.03f, 0.13f},
    {"tomato_1", "tomato_bowl_back", 0.5f, 0.03f, 0.13f},
    {"capsicum_1", "capsicum_bowl_back", 0.5f, 0.03f, 0.13f},
}};
std::vector<Object> toppings(const Script& s) {
  std::vector<Object> all;
  all.reserve(kToppings.size());
  for (const Topping& t : kToppings) all.push_back(s.find(t.piece));
  return all;
}

// The order in which the grill offers them.
constexpr std::array<int, 7> kOffered = {0, 1, 5, 2, 6, 4, 3};
constexpr int kVegetables = 0, kCapsicum = 6;

// An index into kSauces, compared with the number that entered() passes to sauce().
constexpr int kMustard = 0;
// The order in which the plate opens and closes the bottles.
constexpr std::array<const char*, 4> kBottles = {"mustard_souce", "tomato_souce", "mayonees",
                                                 "chilli_garlic"};

}  // namespace

void Fast_Food::start() {
  openCourtScene(*this);
  std::vector<const char*> pieces;
  pieces.reserve(kToppings.size());
  for (const Topping& t : kToppings) pieces.push_back(t.piece);
  keepHints({{"hand_1", 2.86f, -2.2f, 0.7f, {"meat_1"}, "oven_collider"},
             {"hand_1a", 2.92f, -0.22f, 0.7f, {"meat_1"}, "plate"},
             {"hand_2", 2.92f, -0.22f, 0.7f, pieces, "plate"},
             {"hand_3",
              3.02f,
              -0.2f,
              0.7f,
              {"mustard_bottle", "ketchup_bottle", "mayo_bottle", "garlic_bottle"},
              "plate"},
             {"hand_4", -3.17f, 1.23f, 0.7f, {"plate"}, "collider_ch"},
             {"hand_dustbin", -2.32f, -1.85f, 0.7f, {"meat_1"}, "collider_basket"}});
  std::vector<Object> bottles;
  bottles.reserve(kBottles.size());
  for (const char* tag : kBottles) bottles.push_back(findTag(tag));
  // The list is filled before the first call, because each bottle is registered together with the
  // whole set.
  for (Object bottle : bottles) liftOnTake(bottle, bottles);
  run(Random_Function());
}

// The draw must end before radom is read: 2 shows the burger, any other value the sandwich. The
// patty draw and the welcome are then started with run, not awaited, so they go on side by side.
StepChain Fast_Food::Random_Function() {
  co_await drawOrder(kOpening, radom);
  (radom == 2 ? Burger : Sandwich).setActive(true);
  co_await seconds(0.001);
  run(Random_Function_Patties());
  run(Start_Action());
}

StepChain Fast_Food::Random_Function_Patties() {
  co_await seconds(0.001);
  radom_patties = world().random().range(1, 4);
  // Only a 2 picks the second patty; any other draw falls back to the first, so givePatties gets 1
  // or 2.
  givePatties(radom_patties == 2 ? 2 : 1);
}

// The objects keep their names and take the sprites of the chosen kind, so other code can go on
// finding meat_1 or ready. Kind 2 gives ready the sprite of ready_2 and meat_1 to meat_7 that of
// meat_2a; with kind 1, item_1 and text_1 keep their own.
void Fast_Food::givePatties(int kind) {
  const std::string k = std::to_string(kind);
  if (kind == 2) takeSprite(find("item_1"), find("item_2"));
  takeSprite(find("ready"), find("ready_" + k));
  takeSprite(find("burn"), find("burn_" + k));
  if (kind == 2) takeSprite(find("text_1"), find("text_2"));
  for (int n = 1; n <= kPatties; ++n)
    takeSprite(find("meat_" + std::to_string(n)), find("meat_" + k + "a"));
}

StepChain Fast_Food::Start_Action() {
  return welcome(kOpening);
}

// The grill is shown once the order is in.
StepChain Fast_Food::ordered() {
  bobHints();
  for (const char* drip : {"Mus_d", "G_d", "M_d", "T_d"}) pulse(find(drip), 1.5f, 0.3f);
  co_await seconds(0.1);
  co_await seconds(0.7);

  find("fries_closed_door").rotateTo({.x = -82.1f, .y = 1.1f, .time = 2.7f, .local = true});
  // Waits as long as the door turns, so the chain ends with the door at rest.
  co_await seconds(2.7);
}

StepChain Fast_Food::Replay() {
  return replayVisit(*this, 16, true, "");
}

StepChain Fast_Food::Next_Btn() {
  return finishVisit(*this, {.shop = Shop::fastFood, .kitchenMarker = 2});
}

const GrillPlan& Collider_Fast_Food::plan() const {
  return kFastFood;
}

// The grill's copy and the plate's copy both run this, so while both flags are set meat_1 loses
// and ready gains 2 x 0.005 = 0.01 alpha a frame, about 100 frames from 0 to 1.
void Collider_Fast_Food::update() {
  if (ready) {
    fade(find("meat_1"), -kCookStep);
    fade(find("ready"), kCookStep);
  }
  Grill::update();
  // Nothing in this class clears sad again, so the customer stays sad even if the burning stops
  // later.
  if (burn && find("burn").sprite().color.a >= kSad) sad = true;
  if (sad) {
    stage::show("sad_lip");
    stage::hide("happy_lip");
  }
}

// Sets the flag on both copies by looking them up by name, so it does not matter which of the two
// makes the call.
void Collider_Fast_Food::showCooking(Object /*meat*/, bool on) {
  find("plate").script<Collider_Fast_Food>().ready = on;
  find("oven_collider").script<Collider_Fast_Food>().ready = on;
}

StepChain Collider_Fast_Food::served() {
  const std::vector<Object> pieces = toppings(*this);
  for (int t : kOffered) {
    stage::setCollider(kToppings[t].piece, true);
    takeOutOfBowl(find(kToppings[t].piece));
    liftOnTake(find(kToppings[t].piece), pieces);
    stage::setAnimator(kToppings[t].bowl, true);
  }
  hintFor(find("hand_2"), pieces, object());
  co_await seconds(0.1);

  // The topping script goes on before this one comes off, and the removal stands last because this
  // chain belongs to the script being removed.
  object().addScript<Al_Items_Collider>();
  object().destroyScript<Collider_Fast_Food>();
}

void Al_Items_Collider::update() {
  // Holds on every frame after the seventh flag is set, so the bottles are switched on repeatedly.
  // The block for i must stay below this one: once a sauce is chosen both conditions are true, and
  // the later block wins, keeping the bottles off and hand_3 hidden.
  if (a && b && c && d && e && f && g) {
    for (const char* tag : kBottles) findTag(tag).collider().enabled = true;
    stage::hide("hand_2");
    stage::show("hand_3");
  }
  if (i) {
    for (const char* tag : kBottles) findTag(tag).collider().enabled = false;
    stage::hide("hand_2");
    stage::hide("hand_3");
  }
  if (h) world().log().line("hmm");
}

// Toppings are matched by name and bottles by tag. A piece named olive_1 matches at t = 2 and goes
// to topping(other, 2); an object that matches neither table changes nothing.
StepChain Al_Items_Collider::entered(Object other) {
  co_await seconds(0.1);
  if (object().name() != "plate") co_return;
  for (int t = 0; t < static_cast<int>(kToppings.size()); ++t)
    if (other.name() == kToppings[t].piece) co_await topping(other, t);
  for (int s = 0; s < static_cast<int>(kSauces.size()); ++s)
    if (other.tag() == kSauces[s].tag) co_await sauce(other, s);
}

StepChain Al_Items_Collider::topping(Object piece, int which) {
  const Topping& t = kToppings[which];
  const bool quick = which == kVegetables;
  if (quick) co_await seconds(0.0001);
  std::array<bool*, 7> flags = {&a, &b, &c, &d, &e, &f, &g};
  // Row 2, the olive, sets c. The capsicum's g waits until the end of this method, so when it
  // comes last the bottles stay off until its zoom is over.
  if (which != kCapsicum) *flags[which] = true;
  stage::burst("hit1");
  stage::sound("drags");
  piece.collider().enabled = false;
  stopCarry(piece);
  if (quick) co_await seconds(0.0001);
  stage::hide("hand_2");
  stage::setAnimator(t.bowl, false);
  // As a child of the plate the piece travels with it to the customer, and the move below is
  // measured from the plate.
  piece.setParent(object());
  co_await seconds(quick ? 0.0001 : 0.1);

  scaleLocal(piece, t.scale, 0.3f);
  moveLocal(piece, t.x, t.y, 0.3f);
  zoomOnPlate(kFastFood);
  // The toppings are held back for 1.3 + 1 = 2.3 s, until the view is back on the whole counter.
  holdBack(toppings(*this), true);
  co_await seconds(1.3);

  zoomOut();
  // Whichever topping came last, the hint goes on to those still in their bowls.
  hintFor(find("hand_2"), toppings(*this), object());
  co_await seconds(1);

  holdBack(toppings(*this), false);
  if (which == kCapsicum) g = true;
}

StepChain Al_Items_Collider::sauce(Object bottle, int which) {
  const Sauce& s = kSauces[which];
  if (which == kMustard) co_await seconds(0.1);
  // Set before the pouring starts, because update() reads it and turns all four bottles off, which
  // keeps the plate to one sauce.
  i = true;
  stage::burst("hit1");
  stage::sound("drags");
  stopCarry(bottle);
  bottle.collider().enabled = false;
  stage::hide("hand_3");
  co_await seconds(0.1);

  zoomOnPlate(kFastFood);
  co_await seconds(1);

  // Only the mustard stays in sight; the others go back off the counter.
  co_await pour(bottle, {.layer = s.layer,
                         .tilt = {.x = 1.95f, .y = -0.21f, .angle = -75, .time = 0.3f},
                         .drip = {.name = s.drip, .after = 0.3f, .shake = -70, .time = 1.2f},
                         .rest = {.x = which == kMustard ? s.restX : -12.87f, .y = 0.68f}});
  zoomOut();
  find("Bowls").moveTo({.x = -12.82f, .time = 1, .local = true});
  co_await seconds(1);

  moveLocal(find("bread_top"), 2.889f, -0.3f, 1);
  co_await seconds(1);
  finish();
}

// Opens the last step: the plate becomes carriable and the customer's collider is switched on with
// it, so the plate has somewhere to be dropped.
void Al_Items_Collider::finish() {
  h = true;
  letCarry(find("plate"));
  stage::setCollider("collider_ch", true);
  hintFor(find("hand_4"), find("plate"), find("collider_ch"));
}

}  // namespace sm::foodcourt
