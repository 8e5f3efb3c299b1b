/*
 * Leads the visit from an empty cone to a served one in steps that each switch on the next. The
 * scene opens the doors and enables the cone buttons; choosing a cone enables the tubs, and
 * choosing a tub brings a spoon whose scoop gets its collider last. Cone_1_Collider then swaps the
 * dropped scoop for the matching picture on the cone and, after a close look, makes the cone
 * carriable. IceCream_Character_Collider takes it from there. The steps share no object
 * references: they find each other's objects by numbered names and by tags.
 */
#include "games/foodcourt/shops/ice_cream.hpp"

#include <array>
#include <string>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

namespace {

constexpr int kCones = 7;
constexpr int kFlavours = 9;

// Row n belongs to the objects numbered n + 1: row 2, tag co, goes with ice_cream_Btn_3,
// ice-cream-spoon_3 and spoon_cone_3. The scoop's tag must match its row, or the wrong picture
// appears and the wrong spoon leaves.
struct Flavour {
  const char* tag;
  const char* onCone;
  float x, y;  // the spoon's tub
};
constexpr std::array<Flavour, kFlavours> kFlavourTable = {{
    {"st", "Ice_Demo_St", 0.09f, 0.79f},
    {"ba", "Ice_Demo_Ba", 0.8f, 0.79f},
    {"co", "Ice_Demo_Co", 1.48f, 0.79f},
    {"bl", "Ice_Demo_Bl", 0.12f, 0.34f},
    {"ma", "Ice_Demo_Ma", 0.8f, 0.34f},
    {"or", "Ice_Demo_Or", 1.52f, 0.34f},
    {"ch", "Ice_Demo_Ch", 0.1f, -0.17f},
    {"va", "Ice_Demo_Va", 0.84f, -0.17f},
    {"tu", "Ice_Demo_Tu", 1.52f, -0.17f},
}};

// The child chooses the order: the girl shows none, and no hint waits for her.
const Opening kOpening{
    .orders = 0,
    .drawAfter = 0,
    .walkAfter = 0.1f,
    .customer = {.customer = "Girl_Ch",
                 .walk = {.x = -0.04f, .y = -0.03f, .scale = 0.5f, .time = 6.7f},
                 .pause = 0,
                 .bubble = {.scale = 0, .opening = 0, .shown = 0, .name = nullptr}},
    .hintAfter = 0,
    .hint = {.hand = nullptr, .item = nullptr, .target = nullptr}};

std::string numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

}  // namespace

void Scene_Ice_Cream::start() {
  openCourtScene(*this);
  const std::vector<const char*> cones = {"Cone_Empty_1", "Cone_Empty_2", "Cone_Empty_3",
                                          "Cone_Empty_4", "Cone_Empty_5", "Cone_Empty_6",
                                          "Cone_Empty_7"};
  keepHints({{"hand_ice", -0.24f, 0.24f, 0.7f, cones, "ch_Collider"}});
  run(Start_Action());
}

StepChain Scene_Ice_Cream::Start_Action() {
  bobHints();
  co_await welcome(kOpening);
}

// The doors open before the girl comes in.
StepChain Scene_Ice_Cream::comeIn() {
  Object left = find("left_door");
  Object right = find("right_door");
  left.moveTo({.x = -2.29f, .time = 2.7f, .local = true});
  right.moveTo({.x = 3.43f, .time = 2.7f, .local = true});
  co_await seconds(2.7);

  // The sorting order changes only after the 2.7 s slide, so the layering does not switch while
  // the doors move.
  left.sprite().order = 1;
  right.sprite().order = 1;
  co_await seconds(0.3);

  find("Girl_Ch").animator().enabled = true;
}

// She waves at the cones, which are then to be chosen.
StepChain Scene_Ice_Cream::ordered() {
  find("left-hand").rotateTo({.z = 40, .time = 0.7f, .local = true});
  co_await seconds(1.1);

  for (int k = 1; k <= kCones; ++k) {
    Object cone = find(numbered("Bicuite_Cone_", k));
    cone.animator().enabled = true;
    // The cones become buttons only at the end of the greeting, after her hand has turned.
    stage::setButton(cone, true);
  }
}

StepChain Scene_Ice_Cream::Biscuit_Btn_1(int a) {
  // One cone a visit; a number outside the seven changes nothing.
  if (a < 1 || a > kCones || coneChosen_) co_return;
  // Set before the first wait, so a second tap during that wait is already turned away.
  coneChosen_ = true;
  co_await seconds(0.1);
  stage::burst("hit");
  stage::sound("clicks");
  for (int k = 1; k <= kCones; ++k) {
    Object cone = find(numbered("Bicuite_Cone_", k));
    cone.animator().enabled = false;
    stage::setButton(cone, false);
    cone.collider().enabled = false;  // a cone or scoop left on the cards lies there untouched
  }
  co_await seconds(0.1);

  // Cone_Biscuite needs seven entries in the order of the buttons: button 3 shows entry 2.
  Cone_Biscuite[a - 1].setActive(true);
  co_await seconds(0.1);

  Object empty = find(numbered("Cone_Empty_", a));
  empty.moveTo({.x = -2.29f, .time = 1.6f, .local = true});
  world().log().line("Name : " + empty.name() + ": Moving ");
  // The move takes 1.6 s, which leaves 1.1 s of rest before the tubs are offered.
  co_await seconds(2.7);

  for (int k = 1; k <= kFlavours; ++k) {
    Object tub = find(numbered("ice_cream_Btn_", k));
    pulse(tub, 1.2f, 0.3f);
    stage::setButton(tub, true);
  }
  stage::burst("hit");
}

StepChain Scene_Ice_Cream::Ice_Cream_Btn(int a) {
  // One flavour a visit; a number outside the nine changes nothing.
  if (a < 1 || a > kFlavours || flavourChosen_) co_return;
  // As with the cone, the flag is set ahead of the first wait so that quick taps cannot start two
  // spoons.
  flavourChosen_ = true;
  stage::burst("hit1");
  co_await seconds(0.1);

  for (int k = 1; k <= kFlavours; ++k) {
    Object tub = find(numbered("ice_cream_Btn_", k));
    scaleLocal(tub, 0.8f, 0.1f);
    stage::setButton(tub, false);
  }
  co_await seconds(0.1);

  const Flavour& f = kFlavourTable[a - 1];
  Object spoon = find(numbered("ice-cream-spoon_", a));
  moveLocal(spoon, f.x, f.y, 1.1f);
  co_await seconds(1.1);

  // Waits for the spoon to reach the tub, so the tubs change layer just before the scoop appears
  // and not during the move.
  for (int k = 1; k <= kFlavours; ++k) find(numbered("ice_cream_Btn_", k)).sprite().order = 100;
  Object scoop = find(numbered("spoon_cone_", a));
  stage::show(scoop);
  co_await seconds(1.1);

  moveLocal(spoon, -1.2f, 1.15f, 1.1f);
  co_await seconds(1.1);

  // The collider comes on last, when the spoon has come to rest, so that the scoop is not dropped
  // on a cone by the spoon's own move.
  scoop.collider().enabled = true;
  stage::burst("hit1");
}

StepChain Scene_Ice_Cream::Next_Btn() {
  return finishVisit(*this, {.shop = Shop::iceCream, .kitchenMarker = 5, .before = "Cmplete"});
}

// Only an object tagged ice reacts, and a scoop whose tag is not in the table has no effect. Tag
// ma matches at n = 4: Ice_Demo_Ma replaces the scoop and ice-cream-spoon_5 leaves.
StepChain Cone_1_Collider::entered(Object scoop) {
  co_await seconds(0.1);
  if (object().tag() != "ice") co_return;
  for (int n = 0; n < kFlavours; ++n) {
    if (scoop.tag() != kFlavourTable[n].tag) continue;
    stage::burst("hit2");
    stage::sound("drags");
    co_await seconds(0.1);

    stage::hide(scoop);
    scoop.collider().enabled = false;
    stage::show(kFlavourTable[n].onCone);
    co_await seconds(0.1);

    find(numbered("ice-cream-spoon_", n + 1)).moveTo({.x = -13.43f, .time = 1.5f, .local = true});
    co_await seconds(0.1);
    // Started with run, so this chain ends here while the closing steps go on by themselves.
    run(Hand_Active());
    co_return;
  }
}

StepChain Cone_1_Collider::Hand_Active() {
  // Outlasts the spoon's 1.5 s exit, so the spoon is gone before the view closes in.
  co_await seconds(1.6);
  stage::zoom("Back_Ground", 6.34f, 1.81f, 3, 1.5f);
  // 1.5 s of zooming plus 1 s to look at the filled cone.
  co_await seconds(2.5);

  stage::zoom("Back_Ground", 0, 0, 1, 1.5f);
  co_await seconds(1.6);

  stage::show("hand_ice");
  co_await seconds(1.6);
  stage::setCollider("ch_Collider", true);
  // The cone is the child's to carry only now, filled: until then it stays where the scoop
  // and the zoom find it.
  letCarry(object());
}

// The plan is a function-local static, built on the first call, so the returned reference stays
// valid.
const ServingPlan& IceCream_Character_Collider::plan() const {
  static const ServingPlan iceCream{"ch_Collider", 2.7f, 0, 1.5f, Ease::easeInOutBounce};
  return iceCream;
}

// Goes by tag and not by name, since the cone may be any one of the seven.
bool IceCream_Character_Collider::takes(Object dish) const {
  return dish.tag() == "ice";
}

StepChain IceCream_Character_Collider::take(Object cone) {
  for (const char* hit : {"hit1", "hit2", "hit3"}) stage::burst(hit);
  co_await seconds(0.1);

  stage::hide("hand_ice");
  find("left-hand").sprite().order = 140;
  // The collider and the carrying end before the cone changes parent, so the child cannot pull it
  // away during the move to her hand.
  cone.collider().enabled = false;
  stopCarry(cone);
  co_await seconds(0.1);

  cone.setParent(object());
  moveLocal(cone, 1.3f, -0.3f, 0.3f);
  co_await seconds(0.3);
}

}  // namespace sm::foodcourt
