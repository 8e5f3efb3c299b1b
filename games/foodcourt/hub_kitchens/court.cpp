/*
 * Supplies the moves that the food court's scenes share, from single tweens up to whole chains. A
 * kitchen keeps its hint hands in Hints, which re-aims them on each update; welcome brings the
 * customer in through takeOrder and shows the first hint if its move is still open. An item can be
 * carried while it has a Drag, which letCarry adds and stopCarry removes, and the hints test the
 * same state. A visit ends in finishVisit or replayVisit, which open the next scene by number
 * through the loading screen.
 */
#include "games/foodcourt/hub_kitchens/court.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vector_relational.hpp>
#include <memory>

#include "platform/scene/world.hpp"
#include "shell/drag.hpp"
#include "shell/game_manager.hpp"
#include "shell/links.hpp"
#include "shell/loading_scene.hpp"

namespace sm::foodcourt {

void bob(Object o, float x, float y, float time) {
  o.moveTo({.x = x, .y = y, .time = time, .local = true, .loop = Loop::pingPong});
}

void pulse(Object o, float s, float time) {
  o.scaleTo({.x = s, .y = s, .time = time, .local = true, .loop = Loop::pingPong});
}

void moveLocal(Object o, float x, float y, float time, Ease ease) {
  o.moveTo({.x = x, .y = y, .time = time, .ease = ease, .local = true});
}

void scaleLocal(Object o, float s, float time) {
  o.scaleTo({.x = s, .y = s, .time = time, .local = true});
}

void walkIn(Object customer, float x, float y, float scale, float time) {
  stage::sound("walks");
  moveLocal(customer, x, y, time);
  scaleLocal(customer, scale, time);
}

void arrive(Object customer) {
  stage::setAnimator(customer, false);
  stage::silence("walks");
}

void dropCue() {
  stage::burst("hit");
  stage::sound("drags");
}

void takeSprite(Object to, Object from) {
  to.sprite().sprite = from.sprite().sprite;
}

void letCarry(Object o) {
  o.addScript<Drag>();
  keepInView(o, InView::stopsAtEdge);
}

void openCourtScene(Script& s) {
  s.world().mainCamera().camera().aspect = 1.5f;
  for (Object o : s.world().all(false))
    if (carriable(o)) keepInView(o, InView::stopsAtEdge);
}

void takeOutOfBowl(Object piece) {
  piece.script<Drag>().ActionDownEvent = [piece]() mutable {
    piece.setParent(piece.world().find("Back_Ground"));
  };
}

// Whether the item, where it lies, hides the middle of another of its kind still to hand.
bool hidesOneOf(Object item, const std::vector<Object>& kind) {
  World& w = item.world();
  glm::vec2 lo, hi, olo, ohi;
  w.colliderScreenBox(item, lo, hi);
  for (Object o : kind) {
    if (o == item || !o.active() || !carriable(o) || !o.collider().enabled) continue;
    w.colliderScreenBox(o, olo, ohi);
    // Only the middle counts: along one axis, if the item spans 100 to 200, a box from 150 to 230
    // has its middle at 190 and is hidden, while one from 180 to 260 has it at 220 and is not.
    const glm::vec2 c = (olo + ohi) / 2.0f;
    if (glm::all(glm::greaterThanEqual(c, lo)) && glm::all(glm::lessThanEqual(c, hi))) return true;
  }
  return false;
}

void liftOnTake(Object item, const std::vector<Object>& kind) {
  Drag& drag = item.script<Drag>();
  // Both handlers share this one position: the down handler writes it, the up handler reads it,
  // and the pointer keeps it alive after this function returns.
  auto takenFrom = std::make_shared<glm::vec3>();
  drag.ActionUpEvent = [before = drag.ActionUpEvent, item, kind, takenFrom]() mutable {
    if (before) before();
    if (hidesOneOf(item, kind)) item.setWorldPosition(*takenFrom);
  };
  std::function<void()>& down = drag.ActionDownEvent;
  down = [before = down, item, kind, takenFrom] {
    if (before) before();
    *takenFrom = item.worldPosition();
    // The list mustn't be empty, as its front is read below. With A, B, C at orders 5, 6, 7,
    // taking A gives B 5, C 6, A 7; depths of 3, 1, 2 are dealt out as 3, 2, 1, so A gets the
    // smallest.
    std::vector<Object> heap = kind;
    std::stable_sort(heap.begin(), heap.end(),
                     [](Object a, Object b) { return a.sprite().order < b.sprite().order; });
    // The kind keeps its orders from the lowest up and its depths, the nearest for the top.
    const int lowest = heap.front().sprite().order;
    std::erase(heap, item);
    heap.push_back(item);
    std::vector<float> depths;
    depths.reserve(heap.size());
    for (Object o : heap) depths.push_back(o.collider().center.z);
    std::sort(depths.begin(), depths.end(), std::greater<>());
    for (std::size_t i = 0; i < heap.size(); ++i) {
      heap[i].sprite().order = lowest + static_cast<int>(i);
      heap[i].collider().center.z = depths[i];
    }
  };
}

void holdBack(const std::vector<Object>& items, bool held) {
  for (Object o : items) {
    // Disabling keeps the Drag and its handlers for later, where stopCarry would lose them; items
    // without one are passed by.
    Drag* d = o.findScript<Drag>();
    if (!d) continue;
    // One in the hand is let go first, so that it lands by the kitchen's rules.
    if (held && d->enabled() && o.world().pressedObject() == o) d->onMouseUp();
    d->setEnabled(!held);
  }
}

void stopCarry(Object o) {
  o.destroyScript<Drag>();
}

bool carriable(Object o) {
  return o.findScript<Drag>() != nullptr;
}

bool moveOpen(Object item, Object target) {
  return item.active() && item.collider().enabled && carriable(item) && target.collider().enabled;
}

void hintFor(Object hand, Object item, Object target) {
  if (moveOpen(item, target)) stage::show(hand);
}

void hintFor(Object hand, const std::vector<Object>& items, Object target) {
  for (Object item : items)
    if (moveOpen(item, target)) {
      stage::show(hand);
      return;
    }
}

namespace {

// The middle of the thing's drop zone or grip, in the space of `room`.
glm::vec2 middleIn(Object o, const glm::mat4& toRoom) {
  return glm::vec2(toRoom * o.worldMatrix() * glm::vec4(o.collider().center, 1));
}

// Turns and stretches the hand's path so that the bob from `start` to `end` runs from the item
// to the target; the hand itself keeps its size and stays upright.
void aim(Object hand, glm::vec2 start, glm::vec2 end, Object item, Object target) {
  Object path = hand.parent();
  if (!path) return;
  const Object room = path.parent();
  const glm::mat4 toRoom = room ? glm::inverse(room.worldMatrix()) : glm::mat4(1);
  const glm::vec2 from = middleIn(item, toRoom);
  const glm::vec2 way = middleIn(target, toRoom) - from;
  const glm::vec2 bob = end - start;
  // Too short a way gives no clear direction, and a bob of almost no length would make the
  // division below blow up; the path then stays as it was.
  if (glm::length(way) < 0.05f || glm::length(bob) < 1e-4f) return;
  const float stretch = glm::length(way) / glm::length(bob);
  const float turn = std::atan2(way.y, way.x) - std::atan2(bob.y, bob.x);
  // Where the bob's start lands once turned and stretched, before the path is moved. For a bob
  // from (1, 0) to (3, 0) and a way of (0, 4), stretch is 2, turn is 90 degrees and first is (0,
  // 2); moving the path to from - first puts the start on the item and the end 4 above it.
  const glm::vec2 first =
      stretch * glm::vec2(glm::rotate(glm::mat4(1), turn, {0, 0, 1}) * glm::vec4(start, 0, 1));
  path.setPosition({from - first, path.position().z});
  path.setAngles({0, 0, glm::degrees(turn)});
  path.setScale({stretch, stretch, 1});
  // The opposite turn and scale cancel the path's, so only the hand's position is affected.
  hand.setAngles({0, 0, -glm::degrees(turn)});
  hand.setScale({1 / stretch, 1 / stretch, 1});
}

}  // namespace

// Keeps a reference to the script, which must outlive it, and notes each hand's starting place, so
// it has to be built before a bob moves the hands.
Hints::Hints(const Script& s, std::vector<HintHand> hands) : s_(s) {
  hands_.reserve(hands.size());
  for (HintHand& h : hands) {
    const glm::vec2 start(s.find(h.hand).position());
    hands_.push_back({std::move(h), start});
  }
}

void Hints::bob() const {
  // Qualified because the member bob hides the free function of the same name.
  for (const Hand& h : hands_)
    foodcourt::bob(s_.find(h.move.hand), h.move.x, h.move.y, h.move.time);
}

void Hints::follow() const {
  for (const Hand& h : hands_) {
    Object target = s_.lookFor(h.move.target);
    if (!target) continue;
    for (const char* name : h.move.items) {
      Object item = s_.lookFor(name);
      // An item whose collider is off is passed over for the next in the list; when none is left,
      // the path keeps its last shape.
      if (!item || !item.collider().enabled) continue;
      aim(s_.find(h.move.hand), h.start, {h.move.x, h.move.y}, item, target);
      break;
    }
  }
}

void HintedKitchen::update() {
  if (hints_) hints_->follow();
}

// The order is written only after the wait, so both the variable and the opening must outlive the
// chain.
StepChain HintedKitchen::drawOrder(const Opening& o, int& order) {
  if (o.drawAfter > 0) co_await seconds(o.drawAfter);
  order = world().random().range(1, o.orders + 1);
}

StepChain HintedKitchen::welcome(const Opening& o) {
  if (o.walkAfter > 0) co_await seconds(o.walkAfter);
  co_await comeIn();
  co_await takeOrder(*this, o.customer);
  co_await ordered();
  if (o.hintAfter > 0) co_await seconds(o.hintAfter);

  const Opening::FirstHint& h = o.hint;
  // Asked after the waits, not before: for the barbecue they add up to 2.1 + 2.7 + 0.9 + 4.7 =
  // 10.4 seconds, in which a child may already have made the move.
  if (!h.hand || firstMoveMade()) co_return;
  hintFor(find(h.hand), h.tagged ? findTag(h.item) : find(h.item), find(h.target));
}

StepChain HintedKitchen::comeIn() {
  co_return;
}

StepChain HintedKitchen::ordered() {
  co_return;
}

void markHub(Shop shop) {
  static constexpr std::array<int GameManager::*, 5> kMarkers = {
      &GameManager::Next_1, &GameManager::Next_2, &GameManager::Next_3, &GameManager::Next_4,
      &GameManager::Next_5};
  GameManager::Instance().*kMarkers[static_cast<int>(shop)] = 1;
}

void markKitchen(int marker) {
  static constexpr std::array<int GameManager::*, 5> kMarkers = {
      &GameManager::Home_1, &GameManager::Home_2, &GameManager::Home_3, &GameManager::Home_4,
      &GameManager::Home_5};
  // Markers count from 1, so 3 sets Home_3 through index 2; a value outside 1 to 5 would read
  // outside the table.
  GameManager::Instance().*kMarkers[marker - 1] = 1;
}

void openRatePage(World& w) {
  stage::sound("clicks");
  w.system().openLink(links(w).rate);
}

void openTitleRatePage(World& w) {
  stage::sound("clicks");
  w.system().openLink(links(w).rateFoodCourtTitle);
}

void openMoreGames(World& w) {
  stage::sound("clicks");
  w.system().openLink(links(w).more);
}

bool done(World& w, Shop shop) {
  return w.prefs().getInt(kShopKeys[static_cast<int>(shop)]) == kDone;
}

bool allDone(World& w) {
  for (const char* key : kShopKeys)
    if (w.prefs().getInt(key) != kDone) return false;
  return true;
}

void markDone(World& w, Shop shop) {
  w.prefs().setInt(kShopKeys[static_cast<int>(shop)], kDone);
}

void openThroughLoading(World& w, int number) {
  openDirect(w, "LoadingScene", number);
}

void openDirect(World& w, const std::string& scene, int number) {
  LoadingScene::SceneNumber = number;
  w.loadScene(scene);
}

StepChain takeOrder(Script& s, CustomerOrder o) {
  Object customer = s.find(o.customer);
  walkIn(customer, o.walk.x, o.walk.y, o.walk.scale, o.walk.time);
  co_await seconds(o.walk.time);

  arrive(customer);
  if (!o.bubble.name) co_return;
  if (o.pause > 0) co_await seconds(o.pause);

  Object bubble = s.find(o.bubble.name);
  scaleLocal(bubble, o.bubble.scale, o.bubble.opening);
  // Counted from the start of the opening: with 2.7 to open and 4.7 shown, the bubble stands at
  // full size for 2 seconds.
  co_await seconds(o.bubble.shown);
  stage::hide(bubble);
}

StepChain pour(Object bottle, Pour p) {
  moveLocal(bottle, p.tilt.x, p.tilt.y, p.tilt.time);
  bottle.rotateTo({.z = p.tilt.angle, .time = p.tilt.time, .local = true});
  co_await seconds(p.drip.after);

  stage::show(p.drip.name);
  bottle.rotateTo({.z = p.drip.shake, .time = 0.2f, .local = true, .loop = Loop::pingPong});
  co_await seconds(p.drip.time);

  stage::hide(p.drip.name);
  stage::show(p.layer);
  moveLocal(bottle, p.rest.x, p.rest.y, 1);
  bottle.rotateTo({.z = 0, .time = 1, .local = true});
}

StepChain finishVisit(Script& s, Finish f) {
  co_await seconds(0.1);
  World& w = s.world();
  if (f.click) stage::sound("clicks");
  markKitchen(f.kitchenMarker);
  // Comes before allDone is asked below, so the visit that completes the last open shop already
  // logs "moxel".
  markDone(w, f.shop);
  if (*f.before) w.log().line(f.before);
  openThroughLoading(w, kHub);
  w.log().line(allDone(w) ? "moxel" : "intersitial");
  if (*f.after) w.log().line(f.after);
}

StepChain replayVisit(Script& s, int number, bool click, const char* log) {
  co_await seconds(0.1);
  if (click) stage::sound("clicks");
  // The text must not be null, since its first character is read to tell whether there is a line
  // to log, and it must last beyond the wait above.
  if (*log) s.world().log().line(log);
  openThroughLoading(s.world(), number);
}

}  // namespace sm::foodcourt
