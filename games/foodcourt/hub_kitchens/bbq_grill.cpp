#include "games/foodcourt/hub_kitchens/bbq_grill.hpp"

#include <array>
#include <string>
#include <vector>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

namespace {

struct Row {
  const char* tag;
  const char* piece;
  const char* animator;
  const char* bowl;
  float bobY, restY, x;
  int order;
  float placeX, placeY;
};
constexpr std::array<Row, 6> kRows = {{
    {"vegi", "vegi_1", "v_b", "Veggi_Bowl", 0.49f, 0.41f, -1.68f, 14, -0.16f, 0.16f},
    {"cocumber", "cocumber_1", "c_b", "Cocumber_Bowl (1)", 0.52f, 0.43f, -2.51f, 14, -0.26f,
     -0.06f},
    {"onion", "onion_1", "o_b", "Onion_Bowl (2)", 0.57f, 0.47f, -3.33f, 15, -0.26f, -0.06f},
    {"lemon", "lemon_1", "l_b", "Lemon_Bowl (3)", -0.41f, -0.23f, -1.71f, 16, -0.26f, -0.06f},
    {"tomato", "tomato_1", "t_b", "Tomato_Bowl (4)", -0.41f, -0.19f, -2.57f, 16, -0.15f, -0.17f},
    {"capsicum", "capsicum_1", "ca_b", "Capsicum_Bowl (5)", -0.41f, -0.16f, -3.49f, 17, -0.121f,
     0.024f},
}};

// The cooked piece burns once its overlay is this opaque.
constexpr float kBurnt = 0.4f;
constexpr float kFadeStep = 0.001f;

void zoomIn() {
  stage::zoom("Back_Ground", -6.96f, 0, 2.5f, 1);
}

}  // namespace

void Collider_Bar_B_Q::update() {
  if (fill_decrease) burnFade();
}

void Collider_Bar_B_Q::burnFade() {
  Object ready = find("roast_ready");
  Object burnt = find("roast_burn");
  ready.sprite().color = {1, 1, 1, ready.sprite().color.a - kFadeStep};
  burnt.sprite().color = {1, 1, 1, burnt.sprite().color.a + kFadeStep};
  // A piece that went into the dustbin no longer calls for it.
  if (burnt.sprite().color.a < kBurnt || !carriable(ready)) return;
  stage::hide("hand_beef_2");
  stage::show("hand_dustbin");
  stage::setCollider("plate", false);
  stage::setCollider("collider_basket", true);
}

void Collider_Bar_B_Q::setBurning(bool on) {
  find("plate").script<Collider_Bar_B_Q>().fill_decrease = on;
  find("oven_collider").script<Collider_Bar_B_Q>().fill_decrease = on;
}

StepChain Collider_Bar_B_Q::entered(Object other) {
  co_await seconds(0.1);
  const std::string& own = object().name();
  // Meat that slips off and on again at once is still one piece to cook.
  if (own == "oven_collider" && other.tag() == "beef" && !cooking) {
    cooking = true;
    co_await cook(other);
  }
  if (own != "plate") co_return;
  if (other.name() == "roast_ready") {
    co_await serve(other);
    co_return;
  }
  for (int row = 0; row < static_cast<int>(kRows.size()); ++row)
    if (other.tag() == kRows[row].tag) co_await bowlRow(other, row);
  if (other.tag() == "fries") co_await fries(other);
  for (int i = 0; i < static_cast<int>(kSauces.size()); ++i)
    if (other.tag() == kSauces[i].tag) co_await sauce(other, i);
}

StepChain Collider_Bar_B_Q::cook(Object meat) {
  stage::sound("drags");
  stage::sound("heats");
  stage::burst("hit");
  stage::hide("hand_beef_1");
  stage::zoom("Back_Ground", 0.22f, 1.137f, 2.5f, 1);
  co_await seconds(0.1);

  stopCarry(meat);
  meat.collider().enabled = false;
  meat.setParent(object());
  meat.sprite().order = 20;
  moveLocal(meat, 0.05f, -0.72f, 0.3f);
  co_await seconds(2.3);

  stage::setAnimator("roast_ready", true);
  meat.animator().enabled = true;
  co_await seconds(5.5);

  stage::zoom("Back_Ground", 0, 0, 1, 1);
  co_await seconds(1.1);

  find("heats").audio().stop();
  stage::show("hand_beef_2");
  co_await seconds(0.5);

  stage::setAnimator("roast_ready", false);
  meat.animator().enabled = false;
  co_await seconds(0.1);

  stage::burst("hit");
  setBurning(true);
  letCarry(find("roast_ready"));
}

StepChain Collider_Bar_B_Q::serve(Object piece) {
  co_await seconds(0.0001);
  // Once on the plate the piece is served, even if it burnt a moment ago.
  setBurning(false);
  object().collider().enabled = true;
  stage::setCollider("collider_basket", false);
  stage::hide("hand_dustbin");
  co_await seconds(0.0001);

  stage::burst("hit1");
  stage::sound("drags");
  co_await seconds(0.0001);

  stopCarry(piece);
  stage::burst("hit");
  co_await seconds(0.0001);

  zoomIn();
  co_await seconds(1.1);

  stage::hide("hand_beef_2");
  piece.collider().enabled = false;
  piece.setParent(object());
  moveLocal(piece, 0.2f, 0.01f, 0.3f);
  co_await seconds(0.4);

  stage::zoom("Back_Ground", 0, 0, 1, 1);
  co_await seconds(1.1);

  prepareRow(0);
  stage::burst("hit1");
}

void Collider_Bar_B_Q::prepareRow(int row) {
  const Row& r = kRows[row];
  letCarry(find(r.piece));
  takeOutOfBowl(find(r.piece));
  hintFor(find("hand_beef_3"), find(r.piece), object());
  stage::setAnimator(r.animator, true);
  bob(find(r.bowl), r.x, r.bobY, 0.3f);
}

StepChain Collider_Bar_B_Q::bowlRow(Object piece, int row) {
  const Row& r = kRows[row];
  stage::burst("hit1");
  stage::sound("drags");
  stopCarry(piece);
  stage::setAnimator(r.animator, false);
  zoomIn();
  co_await seconds(1.1);

  moveLocal(find(r.bowl), r.x, r.restY, 0.3f);
  stage::hide("hand_beef_3");
  piece.collider().enabled = false;
  piece.sprite().order = r.order;
  co_await seconds(0.1);

  piece.setParent(object());
  moveLocal(piece, r.placeX, r.placeY, 0.3f);
  co_await seconds(0.9);

  stage::zoom("Back_Ground", 0.02f, 0, 1, 1);
  co_await seconds(1.1);

  if (row + 1 < static_cast<int>(kRows.size())) {
    prepareRow(row + 1);
    co_return;
  }
  find("fries_closed_door").rotateTo({.x = -57, .y = 0, .time = 1, .local = true});
  co_await seconds(1.1);
  letCarry(find("fries"));
  hintFor(find("hand_beef_3"), find("fries"), object());
}

StepChain Collider_Bar_B_Q::fries(Object fries) {
  stage::burst("hit1");
  stage::sound("drags");
  stopCarry(fries);
  scaleLocal(fries, 1, 0.3f);
  zoomIn();
  co_await seconds(1.1);

  stage::hide("hand_beef_3");
  fries.collider().enabled = false;
  fries.sprite().order = 13;
  co_await seconds(0.1);

  fries.setParent(object());
  moveLocal(fries, 0.14f, -0.05f, 0.3f);
  co_await seconds(0.9);

  stage::zoom("Back_Ground", 0.02f, 0, 1, 1);
  co_await seconds(1.1);

  for (Object bottle : bottles()) {
    letCarry(bottle);
    bottle.sprite().order = 18;
    liftOnTake(bottle, bottles());
  }
  for (const Sauce& s : kSauces)
    findTag(s.tag).moveTo({.y = 0.84f, .time = 0.3f, .local = true, .loop = Loop::pingPong});
  co_await seconds(1.1);

  for (const Sauce& s : kSauces) findTag(s.tag).moveTo({.y = 0.64f, .time = 0.3f, .local = true});
}

std::vector<Object> Collider_Bar_B_Q::bottles() const {
  std::vector<Object> all;
  all.reserve(kSauces.size());
  for (const Sauce& s : kSauces) all.push_back(findTag(s.tag));
  return all;
}

StepChain Collider_Bar_B_Q::sauce(Object bottle, int which) {
  const Sauce& s = kSauces[which];
  stage::burst("hit1");
  stage::sound("drags");
  stopCarry(bottle);
  bottle.collider().enabled = false;
  holdBack(bottles(), true);
  zoomIn();
  co_await seconds(1.1);

  co_await pour(bottle, {.layer = s.layer,
                         .tilt = {.x = 3.32f, .y = 0.72f, .angle = -110, .time = 1},
                         .drip = {.name = s.drip, .after = 1.1f, .shake = -90, .time = 1.1f},
                         .rest = {.x = s.restX, .y = 0.68f}});
  co_await seconds(1.1);

  stage::zoom("Back_Ground", 0, 0, 1, 1);
  co_await seconds(1.1);

  holdBack(bottles(), false);
  moveLocal(find("Next_Btn"), 2.52f, -0.3f, 1.5f, Ease::easeInOutBounce);
}

}  // namespace sm::foodcourt
