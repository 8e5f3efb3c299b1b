/*
 * Takes the barbecue from the grill to the finished plate. The plan gives the shared Grill its
 * names, places and timings; once the cooked piece is served, the plate asks for six bowls in the
 * order of kRows, then the fries, then offers the four sauces together. Each step ends the item's
 * drag, zooms in, deals with the item and zooms out, and only then hands out what comes next.
 */
#include "games/foodcourt/hub_kitchens/bbq_grill.hpp"

#include <array>
#include <string>
#include <vector>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

namespace {

// bobY is the height a bowl sways to while its piece is wanted, restY where it settles afterwards;
// placeX, placeY and order are the piece's spot and drawing order on the plate.
struct Row {
  const char* tag;
  const char* piece;
  const char* animator;
  const char* bowl;
  float bobY, restY, x;
  int order;
  float placeX, placeY;
};
// Drawing orders rise from 14 to 17, between the fries at 13 and the bottles at 18, so the fries
// lie beneath the vegetables though they are served after them.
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

const GrillPlan kBarbecue{
    .meat = "beef",
    .piece = "roast_ready",
    .cookedLook = "roast_ready",
    .burntLook = "roast_burn",
    .burntAt = 0.4f,
    .rawHand = "hand_beef_1",
    .plateHand = "hand_beef_2",
    .cooking = Cooking::apart,
    .offerEndsWithPiece = true,
    .grill = {.takesOne = false,
              .lookOrder = 0,
              .zoomOnceLaid = false,
              .child = true,
              .order = 20,
              .x = 0.05f,
              .y = -0.72f,
              .laying = 2.3f,
              .cooking = 5.5f,
              .zoomingBack = 1.1f,
              .handAhead = 0.5f},
    .plate = {.settle = 0.0001f,
              .cueApart = true,
              .zoomX = -6.96f,
              .zoomY = 0,
              .zoomingIn = 1.1f,
              .x = 0.2f,
              .y = 0.01f,
              .looking = 0.4f,
              .zoomingBack = 1.1f},
    .bin = {.settle = 0.3f,
            .stopsBurning = false,
            .hideAgain = false,
            .bursts = {"hit", "hit1", "hit2"},
            .replay = "replay_btn",
            .x = 2.24f,
            .y = -0.73f,
            .time = 1.5f,
            .ease = Ease::easeInOutBounce},
};

}  // namespace

const GrillPlan& Collider_Bar_B_Q::plan() const {
  return kBarbecue;
}

void Collider_Bar_B_Q::showCooking(Object meat, bool on) {
  stage::setAnimator("roast_ready", on);
  meat.animator().enabled = on;
}

StepChain Collider_Bar_B_Q::onPlate(Object other) {
  // The tags differ from row to row, so a piece sets off one step at most; an item with none of
  // these tags is passed over.
  for (int row = 0; row < static_cast<int>(kRows.size()); ++row)
    if (other.tag() == kRows[row].tag) co_await bowlRow(other, row);
  if (other.tag() == "fries") co_await fries(other);
  for (int i = 0; i < static_cast<int>(kSauces.size()); ++i)
    if (other.tag() == kSauces[i].tag) co_await sauce(other, i);
}

StepChain Collider_Bar_B_Q::served() {
  prepareRow(0);
  stage::burst("hit1");
  co_return;
}

void Collider_Bar_B_Q::prepareRow(int row) {
  const Row& r = kRows[row];
  // letCarry goes first: takeOutOfBowl needs the Drag it adds, and hintFor shows no hand for an
  // item that has none.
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
  zoomOnPlate(kBarbecue);
  co_await seconds(1.1);

  moveLocal(find(r.bowl), r.x, r.restY, 0.3f);
  stage::hide("hand_beef_3");
  // With its collider off the piece no longer counts as an open move, and the hint hand's path
  // goes on to the next item in its list.
  piece.collider().enabled = false;
  piece.sprite().order = r.order;
  co_await seconds(0.1);

  piece.setParent(object());
  moveLocal(piece, r.placeX, r.placeY, 0.3f);
  co_await seconds(0.9);

  stage::zoom("Back_Ground", 0.02f, 0, 1, 1);
  co_await seconds(1.1);

  // After row 0 comes row 1; after row 5 the test 6 < 6 fails, and the fries' door opens instead.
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
  zoomOnPlate(kBarbecue);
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
    // Needs the Drag from letCarry. All bottles start at 18, so the first one taken ends at 21
    // with the others at 18 to 20.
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
  // This bottle has already lost its Drag, so only the others are held back, and the release below
  // can't make it movable again.
  holdBack(bottles(), true);
  zoomOnPlate(kBarbecue);
  co_await seconds(1.1);

  co_await pour(bottle, {.layer = s.layer,
                         .tilt = {.x = 3.32f, .y = 0.72f, .angle = -110, .time = 1},
                         .drip = {.name = s.drip, .after = 1.1f, .shake = -90, .time = 1.1f},
                         .rest = {.x = s.restX, .y = 0.68f}});
  // The drip starts 1.1 seconds in and lasts 1.1, then pour returns while the bottle still needs a
  // second to get back; this wait covers that before the view changes.
  co_await seconds(1.1);

  stage::zoom("Back_Ground", 0, 0, 1, 1);
  co_await seconds(1.1);

  holdBack(bottles(), false);
  moveLocal(find("Next_Btn"), 2.52f, -0.3f, 1.5f, Ease::easeInOutBounce);
}

}  // namespace sm::foodcourt
