/*
 * Runs the traditional kitchen from the customer's arrival to the Next button, as step chains in
 * which a finished step opens the next item's collider and points a hint hand at it. Traditional
 * opens the scene, draws the order and plays the welcome. The pot, Oven_T_collider, takes the
 * three vegetable bowls, then rice and curry, and cooks under the lid; that opens the full pot and
 * the tray, which takes the serving dishes in turn. Moves, tips and zooms are started without
 * being awaited, so the waits after them must be kept in step with the tween times.
 */
#include "games/foodcourt/hub_kitchens/traditional.hpp"

#include <array>
#include <string>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

namespace {

void zoomIn() {
  stage::zoom("Back_Ground", 0, 0, 2.3f, 1.5f);
}

void zoomOut() {
  stage::zoom("Back_Ground", 0, 0, 1, 1.5f);
}

void tip(Object o, float z, float time) {
  o.rotateTo({.z = z, .time = time, .local = true});
}

struct Bowl {
  const char* name;
  float x, y;  // where it pours
  const char* particles;
  const char* layer;  // the pot's layers "<layer>_1" .. "_3" give way to "<layer>_1h" ..
};
// The order here is the pouring order: pour() gets the row number and uses it to choose what opens
// next, row 0 the onion, row 1 the capsicum, row 2 the rice.
constexpr std::array<Bowl, 3> kBowls = {{
    {"Tomato_Bowl", 1.21f, 0.58f, "t_p", "tomato"},
    {"Onion_Bowl", -0.564f, 1.178f, "o_p", "onion"},
    {"Capsicum_Bowl", -1.86f, 0.629f, "c_p", "capsicum"},
}};

// The bowls and the rice and curry go back to the shelf once poured.
constexpr float kBowlShelfX = -12.9f, kBowlShelfY = 0.58f;
constexpr float kShelfX = -12.609f, kShelfY = 0.246f;

const Opening kOpening{
    .orders = 4,
    .drawAfter = 0.1f,
    .walkAfter = 2.1f,
    .customer = {.customer = "women_ch",
                 .walk = {.x = -2.44f, .y = -0.16f, .scale = 0.2f, .time = 4.7f},
                 .pause = 0.1f,
                 .bubble = {.scale = 2, .opening = 3, .shown = 4.2f}},
    .hintAfter = 0.2f,
    .hint = {.hand = "hand_1", .item = "Tomato_Bowl", .target = "Oven_T_collider"}};

}  // namespace

void Traditional::start() {
  openCourtScene(*this);
  keepHints({{"hand_1",
              0.19f,
              0.9f,
              0.7f,
              {"Tomato_Bowl", "Onion_Bowl", "Capsicum_Bowl"},
              "Oven_T_collider"},
             {"hand_2", 0.19f, 0.9f, 0.7f, {"rice", "qourma"}, "Oven_T_collider"},
             {"hand_3", 2.09f, 0.33f, 0.7f, {"Full_Handi"}, "tray"},
             {"hand_4", 2.09f, 0.33f, 0.7f, {"tray_dish"}, "tray"},
             {"hand_5", 2.09f, 0.33f, 0.7f, {"tray_side"}, "tray"},
             {"hand_6", 2.09f, 0.33f, 0.7f, {"tray_drink"}, "tray"}});
  run(Random_Function());
  run(Start_Action());
}

// The order must be 1 to 4, since it is used less one as an index without a check. Orders 1 and 4
// both show Biryani, 2 shows Spaggittee and 3 shows Indian.
void Traditional::serveOrder(int order) {
  std::array<Object, 4> dishes = {Biryani, Spaggittee, Indian, Biryani};
  dishes[order - 1].setActive(true);
}

StepChain Traditional::Random_Function() {
  // radom starts at 0, which serveOrder cannot take, so the draw has to finish first.
  co_await drawOrder(kOpening, radom);
  serveOrder(radom);
}

StepChain Traditional::Start_Action() {
  co_await welcome(kOpening);
  bobHints();
}

// The doors open before the customer comes in.
StepChain Traditional::comeIn() {
  Object right = find("right-door");
  Object left = find("left-door");
  moveLocal(right, -1.42f, 2.27f, 2.7f);
  moveLocal(left, 1.48f, 2.27f, 2.7f);
  co_await seconds(2.7);

  // The doors slide for 2.7 seconds; their drawing order changes and the customer's animation
  // starts only after that.
  right.sprite().order = 1;
  left.sprite().order = 1;
  stage::setAnimator("women_ch", true);
}

StepChain Traditional::Next_Btn() {
  return finishVisit(*this, {.shop = Shop::traditional, .kitchenMarker = 4, .after = "Cmp"});
}

void HandiTraditional_Collider::update() {
  if (a && b && c) stage::hide("hand_1");
}

StepChain HandiTraditional_Collider::entered(Object other) {
  co_await seconds(0.1);
  if (object().name() != "Oven_T_collider") co_return;
  for (int i = 0; i < static_cast<int>(kBowls.size()); ++i) {
    if (other.name() == kBowls[i].name) {
      co_await pour(other, i);
      co_return;
    }
  }
}

StepChain HandiTraditional_Collider::pour(Object bowl, int which) {
  // The reference stays valid across the waits below because kBowls has static storage.
  const Bowl& b = kBowls[which];
  dropCue();
  stage::hide("hand_1");
  bowl.collider().enabled = false;
  // Carrying ends before the tween starts, so the hand and the tween do not both move the bowl.
  stopCarry(bowl);
  moveLocal(bowl, b.x, b.y, 0.7f);
  tip(bowl, -50.98f, 0.7f);
  co_await seconds(0.7);

  stage::burst(b.particles);
  co_await seconds(0.3);

  zoomIn();
  co_await seconds(1.5);

  // For the tomato bowl, tomato_1 gives way to tomato_1h, then 2 and 3 follow at steps of 0.7
  // seconds; the last look is held for 1.5 before the particles stop.
  const std::string layer = b.layer;
  for (int n = 1; n <= 3; ++n) {
    stage::hide(find(layer + "_" + std::to_string(n)));
    stage::show(find(layer + "_" + std::to_string(n) + "h"));
    co_await seconds(n < 3 ? 0.7 : 1.5);
  }

  find(b.particles).particles().stop();
  co_await seconds(0.1);

  tip(bowl, 0.9f, 0.7f);
  co_await seconds(0.7);

  moveLocal(bowl, kBowlShelfX, kBowlShelfY, 0.7f);
  zoomOut();
  co_await seconds(1.5);

  // Opening one collider at a time is what keeps the sequence, as entered() accepts any of the
  // three bowls. After the last one the rice and curry's table part slides in, and the rice opens
  // once it has arrived.
  if (which == 0) {
    stage::setCollider("Onion_Bowl", true);
    hintFor(find("hand_1"), find("Onion_Bowl"), object());
  } else if (which == 1) {
    stage::setCollider("Capsicum_Bowl", true);
    hintFor(find("hand_1"), find("Capsicum_Bowl"), object());
  } else {
    moveLocal(find("Table_Left_Items_Top_Biryani"), 0, 0, 0.7f);
    co_await seconds(0.7);
    stage::setCollider("rice", true);
    hintFor(find("hand_2"), find("rice"), object());
  }
}

StepChain Ingredients_Collider::entered(Object other) {
  co_await seconds(0.1);
  if (object().name() != "Oven_T_collider") co_return;
  if (other.tag() == "1")
    co_await pour(other, true);
  else if (other.tag() == "2")
    co_await pour(other, false);
}

StepChain Ingredients_Collider::pour(Object item, bool rice) {
  dropCue();
  stage::hide("hand_2");
  // The pot stays open after the rice because the curry is still to come; the curry is its last
  // ingredient, so the pot closes.
  if (!rice) object().collider().enabled = false;
  stopCarry(item);
  item.collider().enabled = false;
  item.sprite().order = 44;
  if (rice)
    moveLocal(item, -0.344f, 0.361f, 0.7f);
  else
    moveLocal(item, -0.33f, 0.263f, 0.7f);
  tip(item, -50.98f, 0.7f);
  co_await seconds(0.7);

  zoomIn();
  // This wait is shorter than the 1.5 second zoom, so the stream begins while the view is still
  // closing in.
  co_await seconds(0.7);

  Object stream = find(rice ? "r_p" : "q_p");
  stage::burst(stream);
  co_await seconds(1.5);

  Object heap = find(rice ? "rice_h" : "quarma_h");
  stage::show(heap);
  scaleLocal(heap, 2, 2.7f);
  co_await seconds(2.7);

  stream.particles().stop();
  tip(item, 0, 0.7f);
  co_await seconds(0.7);

  moveLocal(item, kShelfX, kShelfY, 0.7f);
  co_await seconds(0.7);

  // The curry is cooked under the lid while the pot is still close.
  if (!rice) {
    // The zoom out is left to lid(), which does it once the lid has moved away again.
    co_await lid();
    co_return;
  }
  zoomOut();
  co_await seconds(1.5);
  stage::setCollider("qourma", true);
  hintFor(find("hand_2"), find("qourma"), object());
}

// Expects the view to be zoomed in already. The waits add up to 11.1 seconds before the full pot
// can be taken: the lid is over the pot at 1.5, flat at 3, tilted again at 7.2 and gone at 9.6,
// and the view is back at 11.1.
StepChain Ingredients_Collider::lid() {
  Object lid = find("handi_dhakkan");
  moveLocal(lid, 0.69f, 0.04f, 1.5f);
  co_await seconds(1.5);

  stage::burst("hit");
  stage::sound("dhks");
  stage::sound("heats");
  tip(lid, 0, 1.5f);
  co_await seconds(1.5);

  stage::burst("hit");
  stage::sound("dhks");
  stage::burst("steam");
  // The ingredients are swapped for the ready dish at the moment the lid has come down flat, with
  // steam bursts around the change.
  all_items.setActive(false);
  stage::show("ready");
  stage::burst("steam_r");
  co_await seconds(2.7);

  tip(lid, -45, 1.5f);
  co_await seconds(1.5);

  stage::burst("hit");
  stage::sound("dhks");
  co_await seconds(0.9);

  find("heats").audio().stop();
  moveLocal(lid, 12.69f, 0.04f, 1.5f);
  co_await seconds(1.5);

  world().log().line("cmp");
  zoomOut();
  co_await seconds(1.5);

  stage::burst("hit");
  stage::setCollider("Full_Handi", true);
  stage::setCollider("tray", true);
  hintFor(find("hand_3"), find("Full_Handi"), find("tray"));
}

namespace {

struct TrayBlock {
  const char* hand;
  float x, y, time;
  const char* nextHand;
  const char* nextTag;  // empty: the dish is complete
};
// Each nextTag must be the tag that entered() maps to the following row, which is the row number
// plus 2: row 0 opens tag 3, and a dish tagged 3 is placed with row 1.
constexpr std::array<TrayBlock, 4> kTray = {{
    {"hand_3", 0.52f, 0.6f, 0.1f, "hand_4", "3"},
    {"hand_4", 0.58f, -0.27f, 0.3f, "hand_5", "4"},
    {"hand_5", -0.65f, 0.43f, 0.3f, "hand_6", "5"},
    {"hand_6", -0.42f, -0.25f, 0.3f, "", ""},
}};

}  // namespace

// The pot is known by name and the dishes by tag. Their order is not checked here; it comes from
// place(), which enables the next dish's collider when the current one is done.
StepChain Trey_Items::entered(Object other) {
  co_await seconds(0.1);
  if (object().name() != "tray") co_return;
  if (other.name() == "Full_Handi") co_await place(other, 0);
  for (int block = 1; block <= 3; ++block)
    if (other.tag() == std::to_string(block + 2)) co_await place(other, block);
}

StepChain Trey_Items::place(Object item, int block) {
  const TrayBlock& t = kTray[block];
  const bool pot = block == 0;
  stage::sound("drags");
  for (const char* hit : {"hit", "hit1", "hit2"}) stage::burst(hit);
  stage::hide(t.hand);
  co_await seconds(0.1);

  item.collider().enabled = false;
  stopCarry(item);
  stage::zoom("Back_Ground", -5.8f, 0, 2.3f, 1.5f);
  // Both paths let the zoom finish before the item is laid: a dish waits 1.5 seconds, the pot 0.7
  // and then 0.9 more after "handi" is shown, 1.6 in total.
  co_await seconds(pot ? 0.7 : 1.5);

  if (pot) {
    stage::show("handi");
    co_await seconds(0.9);
  }

  // The parent changes before the move, because the row's x and y are local to the tray.
  item.setParent(object());
  moveLocal(item, t.x, t.y, t.time);
  co_await seconds(0.7);

  stage::zoom("Back_Ground", 0, 0, 1, 1.5f);
  co_await seconds(1.5);

  if (*t.nextTag) {
    findTag(t.nextTag).collider().enabled = true;
    hintFor(find(t.nextHand), findTag(t.nextTag), object());
    co_return;
  }
  for (const char* hit : {"hit", "hit1", "hit2", "hit3"}) stage::burst(hit);
  moveLocal(find("Next_Btn"), -3, 4.5f, 1.5f, Ease::easeInOutBounce);
}

}  // namespace sm::foodcourt
