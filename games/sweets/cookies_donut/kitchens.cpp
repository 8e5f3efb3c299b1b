/*
 * Supplies the step routines of three baking kitchens, each built once from a shared recipe with
 * its own extra moves, and runs the gift kitchen's boards. There the player scrolls and picks a
 * face, which brings in the gift board; picking a gift lets the bowl be dragged to the box, and
 * closing the box ends with the last hint. Both boards scroll through one chain.
 */
#include "games/sweets/cookies_donut/kitchens.hpp"
#include "games/sweets/menus_baking/triggers.hpp"
#include "shell/stage.hpp"

#include <utility>

namespace sm::sweets {
namespace {

Act trayIn() {
  return move("tray", {.x = 1.99f, .time = 1, .ease = Ease::easeInElastic});
}

// A list board whose choice is made takes no more taps: its arrows and choices go quiet, so
// that one face and one gift are chosen, and the board that leaves stays gone.
void quieten(Object o) {
  // The collider is asked for first because a board may hold plain objects without one. The object
  // passed in is silenced along with everything below it.
  if (o.hasCollider()) o.collider().enabled = false;
  for (Object child : o.children()) quieten(child);
}

}  // namespace

// The routines are built on the first call and the same object is returned after that, so the
// reference stays good.
const KitchenRoutines& donut_making::routines() {
  static const KitchenRoutines donut = bakingRoutines({
      .maskRise = {move("dmask", {.y = 3.51f, .time = 11})},
      .ovenOnToo = {move("dmask1", {.y = 4, .time = 7})},
      .ovenOffFirst = {trayIn()},
  });
  return donut;
}

const KitchenRoutines& cookies_making::routines() {
  static const KitchenRoutines cookies = bakingRoutines({
      .maskRise = {},
      .ovenOffFirst = {trayIn()},
  });
  return cookies;
}

StepChain cookies_making::tap1() {
  static const Steps opens = jarOpens(sprinkleJar);
  return perform(*this, opens);
}

// The wait of 4.3 s outlasts the body's 4 s move by 0.3 s.
const KitchenRoutines& cookies_making1::routines() {
  static const KitchenRoutines gift = bakingRoutines({
      .maskRise = {},
      .ovenOffFirst = {trayIn()},
      .nextToo = {move("body", {.x = 9, .time = 4})},
      .nextWait = 4.3,
  });
  return gift;
}

void cookies_making1::describe(Describe<cookies_making1>& d) {
  BakingKitchen::describe(d);
  d.field("faces", &cookies_making1::faces)
      .field("giftss", &cookies_making1::giftss)
      .field("main_asia_obj", &cookies_making1::main_asia_obj)
      .field("main_asia_obj1", &cookies_making1::main_asia_obj1)
      .message("up_but_fun", &cookies_making1::up_but_fun)
      .message("down_but_fun", &cookies_making1::down_but_fun)
      .message("up_but_func", &cookies_making1::up_but_func)
      .message("down_but_func", &cookies_making1::down_but_func)
      .message("face_fun", &cookies_making1::face_fun)
      .message("gift_fun", &cookies_making1::gift_fun)
      .message("close1", &cookies_making1::close1);
}

// Each list names its object, page counter and home by member pointer, so scroll can serve both
// boards without knowing which one it moves.
const cookies_making1::List cookies_making1::facesList{
    &cookies_making1::main_asia_obj, &cookies_making1::asianSideNo, &cookies_making1::facesHome};
const cookies_making1::List cookies_making1::giftsList{
    &cookies_making1::main_asia_obj1, &cookies_making1::asianSideNo1, &cookies_making1::giftsHome};

// The faces list has three pages, the gifts list four.
StepChain cookies_making1::up_but_fun() {
  return scroll({"hi3", facesList, 1, 2, "up", "down"});
}
StepChain cookies_making1::down_but_fun() {
  return scroll({"hi4", facesList, -1, 0, "down", "up"});
}
StepChain cookies_making1::up_but_func() {
  return scroll({"hi3", giftsList, 1, 3, "cup", "cdown"});
}
StepChain cookies_making1::down_but_func() {
  return scroll({"hi4", giftsList, -1, 0, "cdown", "cup"});
}

// The arrow is taken by value because the chain outlives the call that started it, and the
// caller's temporary would be gone after the wait.
StepChain cookies_making1::scroll(Arrow a) {
  find(a.sparkle).particles().play();
  int& page = this->*a.list.page;
  // At the last page only the pressed arrow goes off. The other still works, and its scroll
  // switches both on again.
  if (page == a.last) {
    stage::setButton(a.pressed, false);
    co_return;
  }
  Object list = this->*a.list.object;
  std::optional<float>& home = this->*a.list.home;
  // Home is the height of page 0, worked out once at the first scroll. A list at y = 5 on page 1
  // has its home at 5 - 4 = 1, so page 2 lies at 1 + 8 = 9.
  if (!home) home = list.worldPosition().y - 4.0f * page;
  page += a.by;
  stage::setButton(a.pressed, false);
  stage::setButton(a.other, false);
  // To its page's place: both arrows let go together would otherwise stack their moves.
  list.moveTo({.y = *home + 4.0f * page, .time = 1});
  co_await seconds(1);
  stage::setButton(a.pressed, true);
  stage::setButton(a.other, true);
}

StepChain cookies_making1::face_fun(int m) {
  static const Steps giftsNext = {
      wait(0.1),
      cue(),
      move("grid2", {.x = 12, .time = 0.5f}),
      wait(0.7),
      move("grid", {.x = 4, .time = 0.5f}),
  };
  // A number outside the list returns an empty chain before the board is touched, so the player
  // can still choose.
  if (m < 0 || m >= static_cast<int>(faces.size())) return {};
  quieten(find("grid2"));
  find("cart").sprite().sprite = faces[m];
  return perform(*this, giftsNext);
}

StepChain cookies_making1::gift_fun(int w) {
  static const Act bowlDraggedToBox = [](Stage& s) {
    // The script is added only if the bowl lacks it, so a second run does not stack two drags on
    // it.
    if (!s["bowl"].findScript<Drag3>()) s["bowl"].addScript<Drag3>();
  };
  static const Steps boxOpens = {
      move("grid", {.x = 20, .time = 0.5f}),
      wait(0.2),
      bowlDraggedToBox,
      colliderOn("collider_gif"),
      show("gifhand"),
      colliderOn("bowl"),
  };
  if (w < 0 || w >= static_cast<int>(giftss.size())) return {};
  quieten(find("grid"));
  find("tbl").sprite().order = 4;
  // All gifts are hidden before the chosen one is shown, so exactly one can be seen. Empty slots
  // are skipped.
  for (Object gift : giftss) {
    if (gift) gift.setActive(false);
  }
  giftss[w].setActive(true);
  return perform(*this, boxOpens);
}

// The table is raised from order 4, set in gift_fun, to 10 before the bowl is destroyed. The wait
// of 2.7 s lets the body's 2.5 s move finish before g1 takes touches and the last hand shows.
StepChain cookies_making1::close1() {
  static const Act tableInFront = [](Stage& s) { s["tbl"].sprite().order = 10; };
  // clang-format off
  static const Steps boxCloses = {
      hide("closehand"),
      buttonOff("close"),
      show("close"),
      hide("bottom"),
      hide("cover"),
      tableInFront,
      wait(0.3),
      destroyObject("bowl"),
      move("body", {.x = 0.1f, .time = 2.5f}),
      wait(2.7),
      colliderOn("g1"),
      show("lasthand"),
  };
  // clang-format on
  return perform(*this, boxCloses);
}

}  // namespace sm::sweets
