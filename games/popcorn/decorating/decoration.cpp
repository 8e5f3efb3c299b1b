/*
 * Runs the decorating of the chosen box. Start_Action() brings in the table, the box and the
 * popcorn, then the item grid. Grid_Btn() switches between the five item panels, and the item
 * buttons all go through putOn(), which sets a picture on the box and raises that category's flag.
 * update() watches the five flags and sends for the Next button once all are up. Two tables, kTabs
 * and kKinds, hold what differs between the categories.
 */
#include "games/popcorn/decorating/decoration.hpp"

#include <array>

#include "shell/game_manager.hpp"
#include "shell/loading_scene.hpp"
#include "shell/stage.hpp"

namespace sm::popcorn {
namespace {

// The five category tabs: plain look, lit look, item panel.
struct Tab {
  const char* plain;
  const char* lit;
  const char* panel;
};
constexpr std::array<Tab, 5> kTabs{{{"candy_b", "candy_g", "Candies_Btn"},
                                    {"ears_b", "ears_g", "Ears_Btn"},
                                    {"eyes_b", "eyes_g", "Eyes_Btn"},
                                    {"horns_b", "horns_g", "Horns_Btn"},
                                    {"wings_b", "wings_g", "Wings_Btn"}}};

}  // namespace

void Scene_Decoration::describe(Describe<Scene_Decoration>& d) {
  using S = Scene_Decoration;
  d.field("Box_Select", &S::Box_Select)
      .field("Ears", &S::Ears)
      .field("Horns", &S::Horns)
      .field("Wings", &S::Wings)
      .field("Eyes", &S::Eyes)
      .field("Candies", &S::Candies)
      .field("Simple_Particle", &S::Simple_Particle)
      .field("Simple_Popcorn", &S::Simple_Popcorn)
      .field("Color_Particle", &S::Color_Particle)
      .field("Color_Popcorn", &S::Color_Popcorn)
      .message("Grid_Btn", &S::Grid_Btn)
      .message("Candy_Btn", &S::Candy_Btn)
      .message("Ears_Btn", &S::Ears_Btn)
      .message("Eyes_Btn", &S::Eyes_Btn)
      .message("Horns_Btn", &S::Horns_Btn)
      .message("Wings_Btn", &S::Wings_Btn)
      .message("Next_Btn", &S::Next_Btn);
}

void Scene_Decoration::start() {
  world().mainCamera().camera().aspect = 1.5f;
  const int box = GameManager::Instance().Box;
  // Box is the number Scene_Box stored, counted from 1: box 4 shows Box_Select[3]. A number
  // outside the list shows no box.
  if (box >= 1 && box <= static_cast<int>(Box_Select.size()))
    Box_Select[static_cast<std::size_t>(box - 1)].setActive(true);
  run(Start_Action());
}

StepChain Scene_Decoration::Start_Action() {
  if (GameManager::Instance().simple == 1) {
    Simple_Particle.setActive(true);
    Simple_Popcorn.setActive(true);
  } else {
    Color_Particle.setActive(true);
    Color_Popcorn.setActive(true);
  }
  move("table", -0.2f, -4.8f, 1.5f, Ease::easeOutBounce);
  co_await seconds(1.5);
  move("Box_on_Table", 0, 0, 1.5f, Ease::easeOutBounce);
  co_await seconds(1.5);
  for (const char* p : {"popcorn_p", "popcorn_p2", "popcorn_p3"}) stage::burst(p);
  co_await seconds(2.3);
  // Shows "p_t (1)" to "p_t (12)" one after another, about 0.12 s for them all, before the grid
  // and the main button come in.
  for (int i = 1; i <= 12; ++i) {
    stage::show("p_t (" + std::to_string(i) + ")");
    co_await seconds(0.01);
  }
  move("Grid", 0.1599998f, -2.04f, 1.5f, Ease::easeOutBounce);
  move("Main_Btn", 4.36f, -0.72f, 1.5f, Ease::easeOutBounce);
}

void Scene_Decoration::update() {
  // The flags stand for candies, ears, eyes, horns and wings in that order. One category without
  // an item is enough to hold Next back.
  if (a1 && b && c && d && e) move("Next_Btn", -8.85f, 4.2f, 1.5f, Ease::easeOutBounce);
}

// A later tab choice ends this one's remaining moves, so only its panel stays up.
StepChain Scene_Decoration::Grid_Btn(int a) {
  // Each call remembers its own number. If tab 1 is call 1 and tab 2 follows as call 2, tabTurn_
  // is 2 when the first call wakes, so it stops at its next check. The number rises before the
  // range check, so a call with a bad tab number ends an earlier one too.
  const int turn = ++tabTurn_;
  co_await seconds(0.1);
  if (a < 1 || a > 5) co_return;
  const Tab& tab = kTabs[static_cast<std::size_t>(a - 1)];
  stage::hide(tab.plain);
  stage::show(tab.lit);
  // Sends all five panels back to their low position, including one left up by an earlier choice,
  // so the chosen panel rises alone.
  run(Grid_Come());
  co_await seconds(0.1);
  if (turn != tabTurn_) co_return;
  move("grid_1", -0.13f, -2.69f, 0.7f);
  move(tab.panel, 4.4f, 1.16f, 0.7f);
  co_await seconds(1);
  if (turn != tabTurn_) co_return;
  // The panel has risen at x 4.4; now it slides left to -1.86 and, a second later, back to 4.4.
  // Each 0.7 s glide fits within its one-second wait.
  move(tab.panel, -1.86f, 1.16f, 0.7f);
  co_await seconds(1);
  if (turn != tabTurn_) co_return;
  move(tab.panel, 4.4f, 1.16f, 0.7f);
}

StepChain Scene_Decoration::Grid_Come() {
  co_await seconds(0.1);
  for (const Tab& tab : kTabs) move(tab.panel, 4.4f, -3.16f, 0.1f);
}

namespace {

// The five kinds of item: the pictures, the renderer on the box, its sparkles, its flag.
struct Kind {
  // Pointers to members let a single putOn() reach the picture list and the flag of whichever
  // category it is given.
  std::vector<SpriteRef> Scene_Decoration::*items;
  const char* renderer;
  std::array<const char*, 2> sparkles;  // the second may be none
  bool Scene_Decoration::*done;
};
using S = Scene_Decoration;
// The order is fixed by the numbers the item buttons pass to putOn(), 0 for candies up to 4 for
// wings. A moved row would put items on the wrong renderer.
const std::array<Kind, 5> kKinds{
    {{&S::Candies, "candy_active", {"hit", nullptr}, &S::a1},
     {&S::Ears, "ear_active", {"hit", nullptr}, &S::b},
     {&S::Eyes, "eyes_active", {"hit_eyes", nullptr}, &S::c},
     {&S::Horns, "horn_active", {"hit", nullptr}, &S::d},
     {&S::Wings, "wings_active", {"hit_wings1", "hit_wings2"}, &S::e}}};

}  // namespace

StepChain Scene_Decoration::putOn(int kind, int a) {
  const Kind& k = kKinds[static_cast<std::size_t>(kind)];
  co_await seconds(0.1);
  const std::vector<SpriteRef>& items = this->*k.items;
  // Items count from 1, so a = 3 takes items[2]. A number outside the list returns before the flag
  // is raised, so it can't help to bring in Next.
  if (a < 1 || a > static_cast<int>(items.size())) co_return;
  stage::show(k.renderer);
  find(k.renderer).sprite().sprite = items[static_cast<std::size_t>(a - 1)];
  for (const char* sparkle : k.sparkles)
    if (sparkle) stage::burst(sparkle);
  // Stays raised from here on; choosing another item of the same kind only changes the picture and
  // repeats the sparkles.
  this->*k.done = true;
}

// This and the four methods below are not coroutines themselves: they hand back putOn()'s chain,
// with the kind's row in kKinds filled in.
StepChain Scene_Decoration::Candy_Btn(int a) {
  return putOn(0, a);
}

StepChain Scene_Decoration::Ears_Btn(int a) {
  return putOn(1, a);
}

StepChain Scene_Decoration::Eyes_Btn(int a) {
  return putOn(2, a);
}

StepChain Scene_Decoration::Horns_Btn(int a) {
  return putOn(3, a);
}

StepChain Scene_Decoration::Wings_Btn(int a) {
  return putOn(4, a);
}

void Scene_Decoration::Next_Btn() {
  world().log().line("Hmm");
  loadThrough(world(), 12);
}

}  // namespace sm::popcorn
