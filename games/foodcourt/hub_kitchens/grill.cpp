#include "games/foodcourt/hub_kitchens/grill.hpp"

#include <string>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

namespace {

constexpr float kBurnStep = 0.001f;

void zoomOnGrill() {
  stage::zoom("Back_Ground", 0.22f, 1.137f, 2.5f, 1);
}

void zoomOut() {
  stage::zoom("Back_Ground", 0, 0, 1, 1);
}

constexpr float kClearance = 6;  // px left between a risen piece and the dustbin

// Whether the piece, left lying on the closed dustbin, rises clear of it: the bin takes only what
// the child puts in.
bool risesOffDustbin(Object piece) {
  World& w = piece.world();
  if (w.tweening(piece, World::TweenKind::move)) return true;
  if (!carriable(piece) || w.pressedObject() == piece) return false;
  glm::vec2 lo, hi, binLo, binHi;
  w.colliderScreenBox(piece, lo, hi);
  w.colliderScreenBox(w.find("collider_basket"), binLo, binHi);
  if (hi.x < binLo.x || binHi.x < lo.x || hi.y < binLo.y || binHi.y < lo.y) return false;
  glm::vec2 viewLo, viewHi;
  w.view(viewLo, viewHi);
  const float perPixel = 2 * w.mainCamera().camera().halfHeight / (viewHi.y - viewLo.y);
  const float rise = (hi.y - binLo.y + kClearance) * perPixel;
  piece.moveTo({.y = piece.worldPosition().y + rise, .time = 0.25f});
  return true;
}

}  // namespace

void Grill::update() {
  if (burnFlag()) burnFade();
}

void Grill::burnFade() {
  const GrillPlan& p = plan();
  fade(find(p.cookedLook), -kBurnStep);
  Object burnt = find(p.burntLook);
  fade(burnt, kBurnStep);
  if (burnt.sprite().color.a < p.burntAt) return;
  if (p.offerEndsWithPiece && !carriable(find(p.piece))) return;
  offerDustbin();
}

void Grill::offerDustbin() {
  if (risesOffDustbin(find(plan().piece))) return;
  stage::hide(plan().plateHand);
  stage::show("hand_dustbin");
  stage::setCollider("plate", false);
  stage::setCollider("collider_basket", true);
}

void Grill::setBurning(bool on) {
  Grill& grill = find("oven_collider").script<Grill>();
  if (on && grill.served_) return;
  find("plate").script<Grill>().burnFlag() = on;
  grill.burnFlag() = on;
}

void fade(Object o, float by) {
  o.sprite().color = {1, 1, 1, o.sprite().color.a + by};
}

void zoomOnPlate(const GrillPlan& p) {
  stage::zoom("Back_Ground", p.plate.zoomX, p.plate.zoomY, 2.5f, 1);
}

StepChain Grill::onPlate(Object /*other*/) {
  co_return;
}

StepChain Grill::entered(Object other) {
  co_await seconds(0.1);
  const GrillPlan& p = plan();
  const std::string& own = object().name();
  // Meat that slips off and on again at once is still one piece to cook.
  if (own == "oven_collider" && other.tag() == p.meat && !cooking_) {
    cooking_ = true;
    co_await cook(other);
  }
  if (own != "plate") co_return;
  if (other.name() == p.piece)
    co_await serve(other);
  else
    co_await onPlate(other);
}

StepChain Grill::cook(Object meat) {
  const GrillPlan& p = plan();
  const GrillPlan::OnGrill& g = p.grill;
  dropCue();
  stage::sound("heats");
  stage::hide(p.rawHand);
  if (g.takesOne) object().collider().enabled = false;
  if (g.lookOrder != 0) find(p.cookedLook).sprite().order = g.lookOrder;
  if (!g.zoomOnceLaid) zoomOnGrill();
  co_await seconds(0.1);

  stopCarry(meat);
  meat.collider().enabled = false;
  if (g.child) {
    meat.setParent(object());
    meat.sprite().order = g.order;
  }
  if (g.zoomOnceLaid) zoomOnGrill();
  moveLocal(meat, g.x, g.y, 0.3f);
  co_await seconds(g.laying);

  showCooking(meat, true);
  co_await seconds(g.cooking);

  if (p.cooking == Cooking::inPlace)
    co_await cookedInPlace(meat);
  else
    co_await cookedApart(meat);
  setBurning(true);
}

// The meat stops cooking as the view leaves it, and is the child's again, for the plate.
StepChain Grill::cookedInPlace(Object meat) {
  showCooking(meat, false);
  co_await viewLeavesGrill();

  meat.collider().enabled = true;
  letCarry(meat);
  stage::setCollider("plate", true);
  hintFor(find(plan().plateHand), meat, find("plate"));
  co_await seconds(plan().grill.handAhead);
}

// The plate's hand shows while the cooked piece still cooks over the meat; then the piece can be
// carried.
StepChain Grill::cookedApart(Object meat) {
  co_await viewLeavesGrill();

  stage::show(plan().plateHand);
  co_await seconds(plan().grill.handAhead);

  showCooking(meat, false);
  co_await seconds(0.1);

  stage::burst("hit");
  letCarry(find(plan().piece));
}

StepChain Grill::viewLeavesGrill() {
  zoomOut();
  co_await seconds(plan().grill.zoomingBack);

  find("heats").audio().stop();
}

StepChain Grill::serve(Object piece) {
  const GrillPlan::OnPlate& s = plan().plate;
  co_await seconds(s.settle);
  // Once on the plate the piece is served, even if it burnt a moment ago.
  takeFromGrill();
  if (s.cueApart) co_await seconds(s.settle);

  stage::burst("hit1");
  stage::sound("drags");
  co_await seconds(s.settle);

  if (s.zoomingIn > 0)
    co_await zoomThenLay(piece);
  else
    co_await layWhileZooming(piece);
  co_await seconds(s.looking);

  zoomOut();
  co_await seconds(s.zoomingBack);

  co_await served();
}

void Grill::takeFromGrill() {
  find("oven_collider").script<Grill>().served_ = true;
  setBurning(false);
  object().collider().enabled = true;
  stage::setCollider("collider_basket", false);
  stage::hide("hand_dustbin");
}

// The piece is held where it was let go while the view goes to the plate, then laid there.
StepChain Grill::zoomThenLay(Object piece) {
  stopCarry(piece);
  stage::burst("hit");
  co_await seconds(plan().plate.settle);

  zoomOnPlate(plan());
  co_await seconds(plan().plate.zoomingIn);

  stage::hide(plan().plateHand);
  layOnPlate(piece);
}

StepChain Grill::layWhileZooming(Object piece) {
  stage::hide(plan().plateHand);
  co_await seconds(0.1);

  stopCarry(piece);
  layOnPlate(piece);
  zoomOnPlate(plan());
}

void Grill::layOnPlate(Object piece) {
  const GrillPlan::OnPlate& s = plan().plate;
  piece.collider().enabled = false;
  piece.setParent(object());
  moveLocal(piece, s.x, s.y, 0.3f);
}

}  // namespace sm::foodcourt
