/*
 * Plays the title screen and the menu that picks plain or coloured popcorn. Each scene sets the
 * camera and runs an opening chain that slides its pieces in. The title's Next leads to the menu,
 * where two panels trade places through one shared chain, and the choice is stored in the
 * GameManager before the making scene loads.
 */
#include "games/popcorn/making/menus.hpp"

#include "shell/game_manager.hpp"
#include "shell/glint_button.hpp"
#include "shell/loading_scene.hpp"
#include "shell/stage.hpp"

namespace sm::popcorn {
namespace {

// The amount is spread over the given time, so -90 in 90 s goes at a steady one unit a second, and
// the sign sets the direction.
void spin(Object o, float turns, float time) {
  o.rotateBy({.z = turns, .time = time, .local = true});
}

// The buttons of a panel take taps only while it is in view.
void panelButtons(Object panel, bool on) {
  // Goes down through all levels, so a button nested deep in the panel is switched too. The panel
  // object itself is not looked at.
  for (Object child : panel.children()) {
    if (auto* b = child.findScript<GlintButton>()) b->setEnabled(on);
    panelButtons(child, on);
  }
}

}  // namespace

void Main::start() {
  world().mainCamera().camera().aspect = 1.5f;
  run(Start_Action());
}

StepChain Main::Start_Action() {
  co_await seconds(0.1);
  move("title-1", 1, 2.12f, 2.7f, Ease::easeOutBounce);
  co_await seconds(3.3);
  turn("title-1", -10, 0.7f, true);
  co_await seconds(0.7);
  // The title was first tilted to -10, so the ping-pong swings it evenly between -10 and 10.
  find("title-1").rotateTo({.z = 10, .time = 0.7f, .local = true, .loop = Loop::pingPong});
  // Times are paired with the clouds by position, so another cloud needs another time here. All
  // three share one target but take 4.7, 5.7 and 6.7 s, which keeps them from drifting in step.
  const float drift[] = {4.7f, 5.7f, 6.7f};
  int i = 0;
  for (const char* cloud : {"cloud", "cloud1", "cloud2"})
    find(cloud).moveTo({.x = 6.5f, .time = drift[i++], .local = true, .loop = Loop::loop});
  spin(find("play_back"), -90, 90);
  spin(find("more_back"), 90, 90);
  move("Character", 3.48f, -3.71f, 2.7f);
  co_await seconds(2.7);
  stage::setAnimator("hand", true);
  co_await seconds(0.5);
  stage::setAnimator("Lips", true);
  move("tables", 0, -3.12f, 2.7f, Ease::easeOutBounce);
  move("popcorn", 1.68f, -1.03f, 2.7f, Ease::easeOutBounce);
  move("plate", 0.02f, -2.35f, 2.7f, Ease::easeOutBounce);
  move("cookies1", -0.14f, -1.12f, 2.7f, Ease::easeOutBounce);
  move("donut", -1.97f, -1.48f, 2.7f, Ease::easeOutBounce);
  co_await seconds(2.7);
  move("Table", 0.42f, 0.87f, 2.7f);
  scale("Table", 1.40647f, 2.7f);
  co_await seconds(2.7);
  stage::setAnimator("cake (1)", true);
  stage::setAnimator("horse_cake", true);
  co_await seconds(1.6);
  move("Table", 0.96f, 0.87f, 2.7f);
  scale("Table", 0.5867545f, 2.7f);
  co_await seconds(2.7);
  move("Horse (3)", -1.1f, -1.7f, 1.5f);
  // The buttons start to slide in about 17 s after the chain begins, the sum of the waits above.
  move("Buttons", 0, 0, 2.7f, Ease::easeOutBounce);
  co_await seconds(1.5);
  stage::setAnimator("Horse (3)", true);
}

void Main::Next_Btn() {
  world().loadScene("Selection_Scene");
}

void Selection_Scene::start() {
  world().mainCamera().camera().aspect = 1.5f;
  spin(find("play_back"), -90, 90);
  spin(find("more_back"), 90, 90);
  run(Start_Action());
}

StepChain Selection_Scene::Start_Action() {
  move("Character", 0, 0, 1.5f);
  co_await seconds(1.5);
  move("table_s", 1.402147f, -2.854687f, 1.5f, Ease::easeOutBounce);
  move("Lights", 1.452147f, -2.484687f, 1.5f, Ease::easeOutBounce);
  co_await seconds(1.5);
  move("Button", 0, 0, 1.5f, Ease::easeOutBounce);
}

// The new panel slides in over 1.5 s while the old one jumps aside almost at once. The old panel
// is only moved, not hidden, so its buttons must be switched off. Its two spins are stopped, and
// come back afresh when it is brought in again.
StepChain Selection_Scene::swapPanels(const char* in, const char* out, const char* turnIn,
                                      const char* turnIn2, const char* stop, const char* stop2) {
  co_await seconds(0.1);
  stage::sound("clicks");
  move(in, 0, 0, 1.5f);
  move(out, 6.26f, 0, 0.001f);
  panelButtons(find(out), false);
  panelButtons(find(in), true);
  spin(find(turnIn), -90, 90);
  spin(find(turnIn2), 90, 90);
  find(stop).stopTweens();
  find(stop2).stopTweens();
}

StepChain Selection_Scene::Btn_Active_Box() {
  return swapPanels("Box_2", "Box_1", "play_back1", "more_back1", "play_back", "more_back");
}

StepChain Selection_Scene::Btn_Active_Box2() {
  return swapPanels("Box_1", "Box_2", "play_back", "more_back", "play_back1", "more_back1");
}

// The mode is stored before the load begins, so it is already set when the next scene starts.
// Plain passes 1 and scene 8, coloured 0 and scene 9.
StepChain Selection_Scene::choose(int simple, int scene) {
  co_await seconds(0.1);
  GameManager::Instance().simple = simple;
  stage::sound("clicks");
  loadThrough(world(), scene);
}

StepChain Selection_Scene::Box_Simple() {
  return choose(1, 8);
}

StepChain Selection_Scene::Box_Colr() {
  return choose(0, 9);
}

}  // namespace sm::popcorn
