/*
 * Shows which of the five shops are done and turns a tap on a shop front into a zoom and a scene
 * change. On start, done shops are marked and their buttons switched off; if all five are done,
 * the marks come off again and the stored keys go back to kOpen for a new round. The tap handlers
 * share enter(), which picks its row of kFronts by shop index.
 */
#include "games/foodcourt/hub_kitchens/hub.hpp"

#include <array>

#include "games/foodcourt/hub_kitchens/court.hpp"
#include "platform/scene/world.hpp"

namespace sm::foodcourt {

namespace {

struct Front {
  const char* button;
  const char* picture;
  const char* animation;
  const char* doneMark;
  float x, y, s;  // the zoom onto the front
  int sceneNumber;
  const char* opens;
};
// The row number is the shop index: it is cast to Shop, passed in by the tap handlers and named by
// kPizza and kFastFood, so reordering rows means changing those too. Scene numbers follow the same
// order, 14 for row 0 up to 18 for row 4.
constexpr std::array<Front, 5> kFronts = {{
    {"Bar_B-Q", "bar-b-q1", "bar_b_l", "bar_b_l_a", 7.18f, 0.96f, 2.23f, 14, "LoadingScene"},
    {"traditional", "cafe-shop", "traditional_l", "traditional_l_a", 7.18f, 0.96f, 2.23f, 15,
     "LoadingScene"},
    {"Fast_Food_1", "fast-food", "fast_food_l", "fast_food_l_a", 5.88f, 0.52f, 1.81f, 16,
     "Fast_Food"},
    {"pizza_shop", "pizza-shop1", "pizza_l", "pizza_l_a", 7.18f, 0.96f, 2.23f, 17, "LoadingScene"},
    {"Ice_cream", "ice_cream1", "icecream_l", "icecream_l_a", 7.18f, 0.96f, 2.23f, 18,
     "LoadingScene"},
}};
constexpr int kPizza = 3;
constexpr int kFastFood = 2;

}  // namespace

void SelectionSceneGame3::mark(int shop, bool isDone) {
  const Front& f = kFronts[shop];
  stage::setButton(f.button, !isDone);
  stage::setAnimator(f.animation, !isDone);
  stage::show(f.doneMark, isDone);
}

void SelectionSceneGame3::start() {
  World& w = world();
  w.mainCamera().camera().aspect = 1.5f;
  for (int shop = 0; shop < 5; ++shop) {
    if (!done(w, static_cast<Shop>(shop))) continue;
    mark(shop, true);
    if (shop == kFastFood) w.log().line("Number is:" + std::to_string(w.prefs().getInt("fast_p")));
    if (shop == kPizza) stage::setAnimator("o-p-e-n-off", false);
  }
  // The loop above has just closed all five fronts in this case, so each is opened again before
  // the keys are reset.
  if (!allDone(w)) return;
  for (int shop = 0; shop < 5; ++shop) {
    mark(shop, false);
    if (shop == kPizza) stage::setAnimator("o-p-e-n-off", true);
  }
  for (const char* key : {"barbq_p", "fast_p", "pizza_p", "tra_p", "ice_p"})
    w.prefs().setInt(key, kOpen);
  moveLocal(find("Home_Btn"), 0, 0, 1.6f, Ease::easeOutBounce);
}

StepChain SelectionSceneGame3::enter(int shop) {
  const Front& f = kFronts[shop];
  co_await seconds(0.1);
  stage::sound("clicks");
  Object button = find(f.button);
  // The button goes off before the long zoom, so a second tap on it does not start another chain.
  stage::setButton(button, false);
  co_await seconds(0.1);

  // The three sprites are lifted together but keep their stacking: picture, then animation, then
  // done mark on top.
  find(f.picture).sprite().order = 100;
  find(f.animation).sprite().order = 101;
  find(f.doneMark).sprite().order = 102;
  moveLocal(button, f.x, f.y, 2.7f);
  scaleLocal(button, f.s, 2.7f);
  // Move and scale run side by side for 2.7 seconds; the wait matches them, so the hub is marked
  // and left only when the zoom has ended.
  co_await seconds(2.7);

  markHub(static_cast<Shop>(shop));
  co_await seconds(0.1);
  openDirect(world(), f.opens, f.sceneNumber);
}

StepChain SelectionSceneGame3::Bar_B_Q1() {
  return enter(0);
}
StepChain SelectionSceneGame3::Traditional() {
  return enter(1);
}
StepChain SelectionSceneGame3::Fast_Food1() {
  return enter(2);
}
StepChain SelectionSceneGame3::Pizza_Food1() {
  return enter(3);
}
StepChain SelectionSceneGame3::Ice_Cream() {
  return enter(4);
}

StepChain SelectionSceneGame3::Home_Btn() {
  co_await seconds(0.1);
  stage::sound("clicks");
  openThroughLoading(world(), kLauncher);
}

void SelectionSceneGame3::rateUs() {
  openRatePage(world());
}

void SelectionSceneGame3::moreGames() {
  openMoreGames(world());
}

}  // namespace sm::foodcourt
