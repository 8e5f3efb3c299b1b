/*
 * Opens a visit to the barbecue kitchen and closes it again. On start it sets up the view and the
 * hint hands, then one chain draws the order into ran, dresses the sprites for it, lets the
 * customer in, and sets the hands and decorations moving. The cooking goes on in the grill's own
 * script, which is asked here only whether the meat has been taken.
 */
#include "games/foodcourt/hub_kitchens/bar_bq.hpp"

#include <array>

#include "games/foodcourt/hub_kitchens/bbq_grill.hpp"
#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

namespace {

// Where each order's sprites come from; empty keeps the scene's roast.
struct Dish {
  const char* raw;
  const char* ready;
  const char* burnt;
  const char* bubble;
};
constexpr Dish kRoast{"", "", "", ""};
constexpr Dish kTurkey{"raw-beef2 (1)", "turkey_ready", "turkey_burn", "text_2"};
constexpr Dish kSausage{"raw-beef2 (2)", "soasage_ready", "soasage_burn", "text_3"};
// Order 3 reads kOrders[2], the sausage; turkey stands for both 2 and 4.
constexpr std::array<Dish, 4> kOrders = {kRoast, kTurkey, kSausage, kTurkey};

const Opening kOpening{
    .orders = 4,
    .drawAfter = 0,
    .walkAfter = 2.1f,
    .customer = {.customer = "Arabian_Ch",
                 .walk = {.x = 4.8f, .y = 1.1f, .scale = 0.2f, .time = 2.7f},
                 .pause = 0.9f,
                 .bubble = {.scale = 2, .opening = 2.7f, .shown = 4.7f}},
    .hintAfter = 0,
    .hint = {.hand = "hand_beef_1", .item = "beef", .target = "oven_collider", .tagged = true}};

}  // namespace

void Bar_B_Q::start() {
  openCourtScene(*this);
  // Must come before the chain: it notes where each hand stands, and bobHints uses the table
  // without checking that it exists.
  keepHints({{"hand_beef_1", -1.78f, -0.61f, 0.7f, {"raw-beef2"}, "oven_collider"},
             {"hand_beef_2", 0.32f, -0.07f, 0.7f, {"roast_ready"}, "plate"},
             {"hand_beef_3",
              3.78f,
              0.9f,
              0.7f,
              {"vegi_1", "cocumber_1", "onion_1", "lemon_1", "tomato_1", "capsicum_1", "fries"},
              "plate"},
             {"hand_dustbin", -2.32f, -1.85f, 0.7f, {"roast_ready"}, "collider_basket"}});
  run(Start_Action());
}

void Bar_B_Q::dress(int order) {
  const Dish& dish = kOrders[order - 1];
  if (!*dish.raw) return;
  takeSprite(find("raw-beef2"), find(dish.raw));
  takeSprite(find("roast_ready"), find(dish.ready));
  takeSprite(find("roast_burn"), find(dish.burnt));
  takeSprite(find("text_1"), find(dish.bubble));
}

StepChain Bar_B_Q::Start_Action() {
  co_await drawOrder(kOpening, ran);
  // Needs ran from the draw, and comes before the welcome so that the bubble opens with the right
  // text.
  dress(ran);
  co_await welcome(kOpening);
  bobHints();
  pulse(find("fries"), 1.3f, 0.3f);
  for (const char* drip : {"Mus_d", "G_d", "M_d", "T_d"}) pulse(find(drip), 1.5f, 0.3f);
}

bool Bar_B_Q::firstMoveMade() const {
  return find("oven_collider").script<Collider_Bar_B_Q>().meatTaken();
}

StepChain Bar_B_Q::Next_Btn() {
  return finishVisit(*this, {.shop = Shop::barbecue, .kitchenMarker = 1, .before = "Next"});
}

StepChain Bar_B_Q::Replay() {
  return replayVisit(*this, 14, false, "replay");
}

}  // namespace sm::foodcourt
