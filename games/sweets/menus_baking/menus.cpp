/*
 * Runs the menu scenes: the title screen, the choice of food, the two-way choice inside a food,
 * and the stage lists for practice and challenge. Button messages arrive through the names given
 * in the describe functions and end in a scene load or a link. Animated choices are coroutines:
 * they start their motions, wait slightly longer than these last, and then load or switch buttons
 * back on. Buttons are disabled before such a wait where a second tap would start a competing
 * action. Stage locks are read from the saved preferences when the selection scene starts.
 */
#include "games/sweets/menus_baking/menus.hpp"

#include "shell/links.hpp"
#include "shell/loading_scene.hpp"
#include "shell/stage.hpp"

namespace sm::sweets {
namespace {

// The numbers are the background's target x and y, its scale and the scene to load. A tap on the
// donut slides the background to 16.8, -1.5 at scale 1.2 and then opens scene 19.
constexpr selection_Game4::Food donut{"d_glow", "donuthit", "donut_button", 16.8f, -1.5f, 1.2f, 19};
constexpr selection_Game4::Food cookies{
    "co_glow", "cookieshit", "cookies_button", 6.9f, -2.4f, 0.9f, 20};
constexpr selection_Game4::Food cake{"c_glow", "cakehit", "cake_button", 14.32f, 3.44f, 1, 21};
constexpr selection_Game4::Food icecream{
    "i_glow", "icecreamhit", "icecream_button", 5.76f, 3.59f, 1, 22};
constexpr selection_Game4::Food popcorn{"pglow", "popcornhit", "popcorn_button", 1.8f, 0.5f, 1.2f,
                                        23};
// A new food has to be listed here too, or its button stays live while another kitchen is opening.
constexpr const selection_Game4::Food* foods[] = {&donut, &cookies, &cake, &icecream, &popcorn};

void wide(Script& s) {
  // The aspect is fixed whatever the shape of the screen, since the background targets above are
  // fixed positions as well.
  s.world().mainCamera().camera().aspect = 1.5f;
}

}  // namespace

void selection_Game4::describe(Describe<selection_Game4>& d) {
  d.message("donut_fun", &selection_Game4::donut_fun)
      .message("cookies_fun", &selection_Game4::cookies_fun)
      .message("cake_fun", &selection_Game4::cake_fun)
      .message("icecream_fun", &selection_Game4::icecream_fun)
      .message("popcorn_fun", &selection_Game4::popcorn_fun)
      .message("Home", &selection_Game4::Home);
}

void selection_Game4::start() {
  wide(*this);
}

StepChain selection_Game4::donut_fun() {
  return zoomOnto(donut);
}
StepChain selection_Game4::cookies_fun() {
  return zoomOnto(cookies);
}
StepChain selection_Game4::cake_fun() {
  return zoomOnto(cake);
}
StepChain selection_Game4::icecream_fun() {
  return zoomOnto(icecream);
}
StepChain selection_Game4::popcorn_fun() {
  return zoomOnto(popcorn);
}

// The coroutine still reads `food` after its wait, so the argument has to outlive the call. The
// constants above do; a temporary would not.
StepChain selection_Game4::zoomOnto(const Food& food) {
  find(food.glow).sprite().enabled = false;
  find(food.hit).particles().play();
  for (const Food* f : foods) stage::setButton(f->button, false);  // one kitchen opens
  Object bg = find("bg");
  bg.moveTo({.x = food.x, .y = food.y, .time = 2.5f, .local = true});
  bg.scaleTo({.x = food.scale, .y = food.scale, .time = 2.5f, .local = true});
  // The zoom takes 2.5 seconds, which leaves half a second at rest before the loading starts.
  co_await seconds(3);
  loadThrough(world(), food.sceneNumber);
}

StepChain selection_Game4::Home() {
  find("HomeHit").particles().play();
  // A short pause lets the sparkle be seen before the scene goes away.
  co_await seconds(0.2);
  loadThrough(world(), 100);
}

void mainscene::describe(Describe<mainscene>& d) {
  d.message("play1", &mainscene::play1)
      .message("rateus1", &mainscene::rateus1)
      .message("moregames1", &mainscene::moregames1)
      .message("privacybtnfun", &mainscene::privacybtnfun);
}

void mainscene::start() {
  wide(*this);
  find("title").moveTo({.x = 0.02f, .y = 1.9f, .time = 1.5f, .ease = Ease::easeInElastic});
}

void mainscene::play1() {
  find("hit1").particles().play();
  world().loadScene("selection_Game4");
}

void mainscene::rateus1() {
  find("hit3").particles().play();
  world().system().openLink(links(world()).rate);
}

void mainscene::moregames1() {
  find("hit2").particles().play();
  world().system().openLink(links(world()).more);
}

void mainscene::privacybtnfun() {
  world().system().openLink(links(world()).privacy);
}

// The two swaps mirror each other: arrows and choices trade places, and the leaving choice goes to
// x -8 in one and 8 in the other. A changed name has to be changed in both.
const Swap toSecondChoice{"hit5", "next1", "next2", "tap2", "tap1", -8};
const Swap toFirstChoice{"hit6", "next2", "next1", "tap1", "tap2", 8};

// `s` is read again after the wait, so it has to be a lasting object such as the two constants
// above.
StepChain swapChoices(Script& self, const Swap& s) {
  self.find(s.hit).particles().play();
  Object leavingArrow = self.find(s.leavingArrow);
  // The used arrow disappears and stops answering before anything moves, so the swap cannot be
  // started twice.
  leavingArrow.sprite().enabled = false;
  stage::setButton(leavingArrow, false);
  const Ease e = Ease::easeInElastic;
  self.find(s.arriving).moveTo({.x = 0.15f, .time = 1, .ease = e, .local = true});
  self.find(s.leaving).moveTo({.x = s.leavesTo, .time = 0.8f, .ease = e, .local = true});
  // One second covers both the arriving choice and the leaving one, which needs 0.8. Only then
  // does the opposite arrow appear, so a swap back starts from settled positions.
  co_await seconds(1);
  Object arrivingArrow = self.find(s.arrivingArrow);
  arrivingArrow.sprite().enabled = true;
  stage::setButton(arrivingArrow, true);
}

// `scene` is used after the pause, so the pointer must stay valid until then, as a string literal
// does.
StepChain openChoice(Script& self, const char* hit, const char* scene) {
  self.find(hit).particles().play();
  co_await seconds(0.3);
  self.world().loadScene(scene);
}

void selection_scene_Game4::describe(Describe<selection_scene_Game4>& d) {
  d.field("scroll_p", &selection_scene_Game4::scroll_p)
      .field("scroll_c", &selection_scene_Game4::scroll_c)
      .field("practice_b", &selection_scene_Game4::practice_b)
      .field("challenge_b", &selection_scene_Game4::challenge_b)
      .message("practice_btn_fun", &selection_scene_Game4::practice_btn_fun)
      .message("challenge_btn_fun", &selection_scene_Game4::challenge_btn_fun)
      .message("practice_stage_fun", &selection_scene_Game4::practice_stage_fun)
      .message("challenge_stage_fun", &selection_scene_Game4::challenge_stage_fun);
}

void selection_scene_Game4::start() {
  // Each lock has its own key and its own value: "stage" must hold 1 for the second stage and
  // "stage2" must hold 2 for the third.
  unlock("stage", 1, "stage222", "stage22_glow", "lock22");
  unlock("stage2", 2, "stage333", "stage33_glow", "lock33");
}

void selection_scene_Game4::unlock(const char* key, int value, const char* button, const char* glow,
                                   const char* lock) {
  // The match is exact, not a minimum, so a 2 stored under "stage" leaves the second stage as the
  // scene set it up.
  if (world().prefs().getInt(key) != value) return;
  stage::setButton(button, true);
  find(glow).sprite().enabled = true;
  find(lock).sprite().enabled = false;
}

void selection_scene_Game4::chooseMode(const char* hit, const char* button) {
  find(hit).particles().play();
  stage::setButton(button, false);
  // The glow objects are found by adding a suffix to the button's name: "practice_btn" leads to
  // "practice_btn_glow" and "practice_btn_glow1". Renaming a button in the scene means renaming
  // these as well.
  const std::string name = button;
  find(name + "_glow").animator().enabled = false;
  find(name + "_glow1").sprite().enabled = true;
}

StepChain selection_scene_Game4::practice_btn_fun() {
  chooseMode("hit1", "practice_btn");
  // At 0.01 seconds this is in effect a jump, which puts the list in place before the other mode
  // disappears.
  find("scroll_practice").moveTo({.y = 3.1f, .time = 0.01f, .local = true});
  challenge_b.setActive(false);
  find("practice_btn").moveTo({.y = 1.37f, .time = 0.1f, .local = true});
  co_await seconds(0.2);
  // The list runs to its far end and back to show what it holds. The wait of 2.3 seconds lets the
  // first 2.1-second move finish, so the two never pull at the same object together.
  find("Content").moveTo({.y = 10.3f, .time = 2.1f, .local = true});
  co_await seconds(2.3);
  find("Content").moveTo({.y = 0.25f, .time = 2.1f, .local = true});
}

StepChain selection_scene_Game4::challenge_btn_fun() {
  chooseMode("hit2", "challenge_btn");
  practice_b.setActive(false);
  find("challenge_btn").moveTo({.y = 1.37f, .time = 0.1f, .local = true});
  // The pause lets the button reach its new place, a move of 0.1 seconds, before the list slides
  // in.
  co_await seconds(0.2);
  find("scroll_challenge").moveTo({.y = -0.6f, .time = 1.1f, .local = true});
}

void selection_scene_Game4::practice_stage_fun(int w) {
  // The order is the numbering that the stage buttons send, so an entry put in the middle would
  // shift the stages after it.
  static const char* const stages[] = {"cake_making",        "cookies_making",  "cookies_making2",
                                       "donut_making",       "icecream_making", "icecream_making2",
                                       "icecream_selection", "popcorn_making",  "cookies_selection",
                                       "LoadingScene"};
  // Stages count from 1: 1 opens "cake_making" and 10 opens "LoadingScene". Numbers such as 0 or
  // 11 are ignored, which also keeps the index inside the array.
  if (w >= 1 && w <= 10) world().loadScene(stages[w - 1]);
}

void selection_scene_Game4::challenge_stage_fun(int s) {
  // The three challenge stages lead to the same scene, and the number serves only to reject values
  // outside 1 to 3.
  if (s >= 1 && s <= 3) world().loadScene("LoadingScene");
}

void registerMenus(ScriptRegistry& registry) {
  registry.add<selection_Game4, mainscene, cookies_selection, selection_scene_Game4>();
}

}  // namespace sm::sweets
