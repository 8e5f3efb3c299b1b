/*
 * Runs a popcorn-making scene as chains of timed steps: rounds of four corn buttons, then a
 * machine that the first press starts and the second stops. Each button's chain counts its presses
 * to learn the round, pops, shows that round's corn and then opens the next button; the fourth
 * either starts a new round or leaves the corn stage. A table of differences, held by reference,
 * steers the shared chains for the plain and the coloured scene. In the coloured one,
 * Bottles_Come, Bottle and Change_Colr follow one another for each colour, and only the last of
 * them opens the bowls. The corn groups must be gathered in awake, before a button asks for them.
 */
#include "games/popcorn/making/making_scene.hpp"

#include <array>

#include "games/popcorn/making/corn_packs.hpp"
#include "shell/drag.hpp"
#include "shell/game_manager.hpp"
#include "shell/in_view.hpp"
#include "shell/loading_scene.hpp"
#include "shell/stage.hpp"

namespace sm::popcorn {
namespace {

// The groups each corn button shows, round by round.
const std::array<std::array<std::vector<std::string>, 3>, 4> kReveals{{
    {{{"corn1a"}, {"corn1"}, {"corn1b"}}},
    {{{"corn2", "corn2a"}, {"corn2a2"}, {"corn2a3"}}},
    {{{"corn3"}, {"corn3a2"}, {"corn3a3"}}},
    {{{"corn4"}, {"corn4a2"}, {"corn4a3"}}},
}};

// The hint hands and where each bobs to.
struct Bob {
  const char* hand;
  float x, y;
};
// These are end points, not distances: each hand swings between the place the scene gives it and
// this local point.
constexpr std::array<Bob, 8> kBobs{{{"hand_1", -0.34f, -0.96f},
                                    {"hand_2", 1.61f, 1.28f},
                                    {"hand_3", 2.32f, 1.27f},
                                    {"hand_4", 2.89f, 1.3f},
                                    {"hand_5", 3.59f, 1.43f},
                                    {"hand_m", -4, 0.87f},
                                    {"hand_j", -4, 0.87f},
                                    {"hand_m2", -2.4f, -0.9f}}};

// The ping-pong has no end of its own, so the chains have to pause it whenever the seed should
// stand still.
const Shake kWobble{.amount = {0, 0, -7}, .time = 0.7f, .loop = Loop::pingPong};

std::string button(int n) {
  return "corn_" + std::to_string(n) + "btn";
}

}  // namespace

const std::vector<std::string>& cornTags() {
  static const std::vector<std::string> tags{"corn1a",  "corn1",   "corn1b", "corn2",   "corn2a",
                                             "corn2a2", "corn2a3", "corn3",  "corn3a2", "corn3a3",
                                             "corn4",   "corn4a2", "corn4a3"};
  return tags;
}

// Each tag gets an entry even when nothing carries it, so reveal can use at() on the tags of
// kReveals without a throw. A tag added there must be added to cornTags too.
std::map<std::string, std::vector<Object>> findCornGroups(const Script& s) {
  std::map<std::string, std::vector<Object>> groups;
  for (const std::string& tag : cornTags()) groups[tag] = s.findAllTag(tag);
  return groups;
}

void MakingScene::awake() {
  groups_ = findCornGroups(*this);
}

void MakingScene::start() {
  world().mainCamera().camera().aspect = 1.5f;
  if (!d_.startLog.empty()) world().log().line(d_.startLog);
  if (d_.settlesAtStart) stage::zoom("Back_Ground", d_.rest.x, d_.rest.y, d_.rest.scale, 0.7f);
  for (const char* item : {"corn_p1", "Bowls", "oil-jug"})
    keepInView(find(item), InView::slidesClear);
  for (const Bob& b : kBobs)
    find(b.hand).moveTo({.x = b.x, .y = b.y, .time = 0.7f, .local = true, .loop = Loop::pingPong});
}

// The pot's drop zone is felt only while a pack is in hand: the zoom that brings the pot near
// would otherwise sweep the zone over a pack left lying beside the pot, and pour it.
void MakingScene::update() {
  // A pack that has no Drag yet does not open the zone, even while pressed. This is set anew on
  // each update, so a change made to this collider elsewhere lasts only until the next one.
  const Object held = world().pressedObject();
  stage::setCollider("corn_collider",
                     held && held.findScript<CornPack>() && held.findScript<Drag>());
}

// The button goes, its puff and the pop sound start.
void MakingScene::startPopping(int n) const {
  // The button is switched off as well as hidden, because Corn2_Active shows all four again and
  // only the first may then take presses. Hands are numbered one ahead of buttons: button 1 hides
  // hand_2. The first button has no wobble to resume here, as its own chain starts the shake.
  stage::setButton(button(n), false);
  stage::burst("corn_" + std::to_string(n) + "p");
  stage::hide("hand_" + std::to_string(n + 1));
  if (n > 1) resumeWobble();
  stage::sound("corn_s");
  stage::hide(button(n));
}

// A round outside 1 to 3 shows nothing and keeps the index inside the table. For button 2 in round
// 1 this reads kReveals[1][0] and shows corn2 and corn2a. The button number is not checked, so
// callers must pass 1 to 4.
void MakingScene::reveal(int n, int round) const {
  if (round < 1 || round > 3) return;
  for (const std::string& tag : kReveals[n - 1][round - 1])
    for (Object o : groups_.at(tag)) stage::show(o);
}

// The puff and the pop of a button, then its round's corn shows.
StepChain MakingScene::pop(int n, int round) {
  co_await seconds(0.1);
  startPopping(n);
  co_await seconds(1.5);
  reveal(n, round);
}

// The next button takes presses and its hand shows; the seed stops wobbling and stands up.
StepChain MakingScene::offer(int n, bool pause) {
  // The wobble has to be paused before standUp, or it would go on moving the seed while that turns
  // it upright. A caller that passes false for the pause must have paused the wobble itself.
  stage::setButton(button(n), true);
  stage::show("hand_" + std::to_string(n + 1));
  if (pause) pauseWobble();
  co_await seconds(0.001);
  standUp();
}

StepChain MakingScene::corn_1btn() {
  // The round is copied before the first wait, so the rest of the chain keeps to its own round
  // whatever happens to the counter meanwhile.
  const int round = ++corn1;
  co_await seconds(0.1);
  stage::zoom("Back_Ground", -0.97f, -1.11f, 1.2f, 1.6f);
  startPopping(1);
  find("corn_seed").shake(kWobble);
  co_await seconds(1.5);
  // Only the first round waits longer. In the coloured scene its corn shows 0.1 + 1.5 + 2.7 = 4.3
  // s after the press, in the plain scene after 1.6 s.
  if (round == 1 && d_.firstRevealDelay > 0) co_await seconds(d_.firstRevealDelay);
  // Corn2_Active left the seed's tweens paused at the end of the round before.
  if (round > 1) resumeWobble();
  reveal(1, round);
  co_await seconds(1);
  stage::silence("corn_s");
  stage::setAnimator("corn_seed", false);
  co_await offer(2, true);
}

StepChain MakingScene::corn_2btn() {
  co_await pop(2, ++corn2);
  // The plain scene stills the seed as soon as the corn shows. The coloured one lets it wobble a
  // second longer, until offer pauses it.
  if (!d_.pausesWithNextButton) pauseWobble();
  co_await seconds(1);
  stage::silence("corn_s");
  co_await offer(3, d_.pausesWithNextButton);
}

StepChain MakingScene::corn_3btn() {
  co_await pop(3, ++corn3);
  co_await seconds(1);
  stage::silence("corn_s");
  // In the coloured scene the fourth button opens 2 s after the third button's corn shows, in the
  // plain scene after 1 s.
  if (d_.breathBeforeFourth > 0) co_await seconds(d_.breathBeforeFourth);
  co_await offer(4, true);
}

// The fourth button decides what follows: rounds 1 and 2 lead to another round, round 3 to the end
// of the corn stage. The follow-up is started with run, so this chain ends without waiting for it.
StepChain MakingScene::corn_4btn() {
  const int round = ++corn4;
  co_await pop(4, round);
  // The pack gets its Drag only here, and update opens the pot's zone only for a pack with a Drag,
  // so it cannot be poured before its round. Round 1 frees corn_p2, round 2 frees corn_p3.
  if (d_.addsNextPack && (round == 1 || round == 2)) {
    Object pack = find(round == 1 ? "corn_p2" : "corn_p3");
    pack.addScript<Drag>();
    keepInView(pack, InView::slidesClear);
  }
  if (round == 1 || round == 2) run(Corn2_Active());
  if (round == 3) run(Corn3_Active());
}

// Prepares the next round: the seed comes to rest, the used corn leaves and the buttons return.
StepChain MakingScene::Corn2_Active() {
  co_await seconds(0.1);
  stage::silence("corn_s");
  co_await seconds(1);
  pauseWobble();
  co_await seconds(0.001);
  standUp();
  co_await seconds(1);
  // A quick child may have poured the next round's pack already: its kernels stay in the pot,
  // and the hint goes on to the first button.
  const int next = corn4 + 1;
  // A pack counts as poured once its collider is off. After round 1, corn4 is 1, so corn_p2 is the
  // one looked at.
  if (!packPoured(next)) move("corn_Demo", -14, 0, 0.5f);
  co_await seconds(0.5);
  for (int n = 1; n <= 4; ++n) stage::show(button(n));
  // This must come before hintFor, which shows the hand only if the button already takes presses.
  stage::setButton(button(1), true);
  if (packPoured(next))
    hintFor("hand_2", button(1));
  else
    stage::show("hand_1");
}

// Ends the corn stage and zooms out to the resting view. The plain scene goes straight on to the
// bowls; the coloured one brings the bottles and returns, leaving the bowls to Change_Colr.
StepChain MakingScene::Corn3_Active() {
  co_await seconds(0.1);
  stage::silence("corn_s");
  pauseWobble();
  co_await seconds(0.1);
  standUp();
  move("corn_Demo", -14, 0, 0.5f);
  stage::zoom("Back_Ground", d_.rest.x, d_.rest.y, d_.rest.scale, d_.restTime);
  move("plate_corn", -47, 0, 0.1f);
  co_await seconds(1.6);
  if (d_.bringsBottles) {
    move("Color_Grid", -1.5f, 0, 1.5f, Ease::easeOutBounce);
    co_return;
  }
  stage::show("hand_m");
  stage::setCollider("Bowls", true);
}

// The button goes off at each press and only runMachine switches it on again, so the second press
// cannot come before the run is over. After the second press it stays off.
StepChain MakingScene::Machine_Btn() {
  const int press = ++machine;
  co_await seconds(0.1);
  stage::hide("hand_m2");
  stage::setButton("m_btn", false);
  if (press == 1) co_await runMachine();
  if (press == 2) co_await stopMachine();
}

// The waits add up to 19.8 s before the stop button and its hand appear.
StepChain MakingScene::runMachine() {
  co_await seconds(0.1);
  stage::sound("machines");
  stage::show("on");
  stage::hide("off");
  stage::burst("popcorn_p1");
  co_await seconds(0.9);
  stage::burst("popcorn_p2");
  co_await seconds(0.9);
  stage::burst("steam_p");
  // This short shake lasts 0.1 s and the wait after it 0.2 s, so it is over before the endless
  // swing begins.
  find("bowl_m").shake({.amount = {0, 0, -5}, .time = 0.1f});
  co_await seconds(0.2);
  find("bowl_m").shake({.amount = {0, 0, 5}, .time = 0.5f, .loop = Loop::pingPong});
  stage::burst("popcorn_p3");
  co_await seconds(0.9);
  stage::setCollider("GameObject", true);
  co_await seconds(0.9);
  stage::calm("popcorn_p2");
  co_await seconds(15.9);
  stage::show("hand_m2");
  stage::setButton("m_btn", true);
}

StepChain MakingScene::stopMachine() {
  co_await seconds(0.1);
  stage::silence("machines");
  stage::hide("on");
  stage::show("off");
  // The swing loops for ever, so it must be stopped before the bowl is turned back to 0, or the
  // two would pull against each other.
  find("bowl_m").stopTweens();
  co_await seconds(0.1);
  turn("bowl_m", 0, 0.3f);
  for (const char* p : {"popcorn_p1", "popcorn_p2", "popcorn_p3"}) stage::calm(p);
  co_await seconds(0.6);
  // The Next button slides in only after the machine has stopped.
  move("Next_Btn", -9, 2.78f, 0.3f, Ease::easeOutBounce);
}

void MakingScene::Next_Btn() {
  if (!d_.nextLog.empty()) world().log().line(d_.nextLog);
  loadThrough(world(), d_.nextScene);
}

// ---------------------------------------------------------------- the two scenes

namespace {

// MakingScene keeps only a reference to its table, so a table must outlive the scene object. That
// is why both are constants at namespace scope and not temporaries.
const MakingDifferences kPlain{.rest = {},
                               .restTime = 1.6f,
                               .settlesAtStart = false,
                               .startLog = "",
                               .firstRevealDelay = 0,
                               .pausesWithNextButton = false,
                               .breathBeforeFourth = 0,
                               .addsNextPack = false,
                               .bringsBottles = false,
                               .nextScene = 13,
                               .nextLog = "Hmm"};

const MakingDifferences kColoured{.rest = {1.1461f, 0.072488f, 0.7471619f},
                                  .restTime = 0.7f,
                                  .settlesAtStart = true,
                                  .startLog = "hmmmm",
                                  .firstRevealDelay = 2.7f,
                                  .pausesWithNextButton = true,
                                  .breathBeforeFourth = 1,
                                  .addsNextPack = true,
                                  .bringsBottles = true,
                                  .nextScene = 10,
                                  .nextLog = ""};

// The seven colours' sample popcorn, by colour number.
const std::array<const char*, 7> kSamples{"Pop_Corn_Mehroon", "Pop_Corn_Parrot", "Pop_Corn_Ferozi",
                                          "Pop_Corn_Purple",  "Pop_Corn_Blue",   "Pop_Corn_Pink",
                                          "Pop_Corn_Red"};

}  // namespace

Making_Scene_Simple::Making_Scene_Simple() : MakingScene(kPlain) {}

Making_Scene_Color::Making_Scene_Color() : MakingScene(kColoured) {}

// Only Bottles_Come is offered as a message; Bottle and Change_Colr are run from code, each by the
// step before it.
void Making_Scene_Color::describe(Describe<Making_Scene_Color>& d) {
  describeMaking(d);
  d.field("Clr_Bottle", &Making_Scene_Color::Clr_Bottle)
      .field("Drops", &Making_Scene_Color::Drops)
      .field("Layer", &Making_Scene_Color::Layer)
      .field("mat", &Making_Scene_Color::mat)
      .field("Pop_Corn_P", &Making_Scene_Color::Pop_Corn_P)
      .field("Bowl_Demo", &Making_Scene_Color::Bowl_Demo)
      .field("Bowl_1", &Making_Scene_Color::Bowl_1)
      .message("Bottles_Come", &Making_Scene_Color::Bottles_Come);
}

void Making_Scene_Color::awake() {
  MakingScene::awake();
  clr = findAllTag("clr");
}

// The colour of the round under way, 0 outside rounds 1 to 3.
int Making_Scene_Color::roundColour() const {
  // The bottle count picks the slot: if the second bottle was colour 5, Clr_2 holds 5 and this
  // returns 5 while bottle is 2.
  const GameManager& gm = GameManager::Instance();
  if (bottle == 1) return gm.Clr_1;
  if (bottle == 2) return gm.Clr_2;
  if (bottle == 3) return gm.Clr_3;
  return 0;
}

StepChain Making_Scene_Color::Bottles_Come(int colour) {
  // One colour round at a time, and only the seven bottles.
  if (roundRuns_ || colour < 1 || colour > 7) co_return;
  const auto i = static_cast<std::size_t>(colour - 1);
  // The lists are checked before anything changes, so a colour without its sprites or its tint
  // leaves the shelf usable and uses up no round.
  if (i >= Clr_Bottle.size() || i >= Drops.size() || i >= mat.size()) co_return;
  // Set before the first wait, so a second bottle tapped during the chain is turned away.
  // Change_Colr clears it when the round is done.
  roundRuns_ = true;
  // The shelf leaves with all its bottles; the bowl trigger brings back those not yet used.
  for (int n = 1; n <= 7; ++n) stage::setButton("Bottle_" + std::to_string(n), false);
  ++counter2;
  ++bottle;
  world().log().line(std::to_string(bottle));
  GameManager& gm = GameManager::Instance();
  // The choice is kept in the GameManager, outside this scene object, one slot for each round. A
  // count above 3 stores nothing.
  if (counter2 == 1) gm.Clr_1 = colour;
  if (counter2 == 2) gm.Clr_2 = colour;
  if (counter2 == 3) gm.Clr_3 = colour;
  co_await seconds(0.1);
  const std::string name = "Bottle_" + std::to_string(colour);
  stage::setButton(name, false);
  stage::setAnimator(name, false);
  find("Bottle_D_1").sprite().sprite = Clr_Bottle[i];
  find("Drop_1").sprite().sprite = Drops[i];
  Pop_Corn_P.particles().settings.colorStart = mat[i];
  // The particles keep their tint and fade out, since only the alpha differs from the start
  // colour.
  Pop_Corn_P.particles().settings.colorEnd = Color(glm::vec3(mat[i]), 0);
  move("Color_Grid", -1.5f, -9, 0.1f, Ease::easeOutBounce);
  stage::zoom("Back_Ground", -0.97f, -1.11f, 1.2f, 1.6f);
  co_await seconds(1.6);
  run(Bottle());
}

// Tips the bottle, lets one drop fall and brings in the spoon. The waits follow the lengths of the
// moves, so a changed move time needs its wait changed as well.
StepChain Making_Scene_Color::Bottle() {
  co_await seconds(0.1);
  move("Bottle_D_1", 1.47f, 0.34f, 1.5f);
  co_await seconds(1.5);
  turn("Bottle_D_1", -151, 0.7f, true);
  co_await seconds(0.7);
  scale("Drop_1", 1.5f, 0.7f);
  co_await seconds(0.7);
  move("Drop_1", -1.46f, 3.17f, 0.7f);
  co_await seconds(0.3);
  co_await seconds(0.7);
  // The drop shrinks almost to nothing before it is moved, so that last move is hardly seen.
  scale("Drop_1", 0.01f, 0.1f);
  co_await seconds(0.1);
  move("Drop_1", -1.55f, 0.69f, 0.1f);
  co_await seconds(0.1);
  turn("Bottle_D_1", -90, 0.7f, true);
  co_await seconds(0.7);
  move("Bottle_D_1", -14.47f, 0.34f, 0.7f);
  co_await seconds(0.7);
  // These are the same numbers as the rest view and rest time in kColoured, written out again;
  // change both together.
  stage::zoom("Back_Ground", 1.1461f, 0.072488f, 0.7471619f, 0.7f);
  co_await seconds(0.7);
  world().log().line(std::to_string(bottle));
  if (bottle == 1) {
    co_await seconds(0.001);
    Bowl_Demo.setActive(false);
    Bowl_1.setActive(true);
    co_await seconds(0.01);
  }
  // Colour numbers start at 1 and the list at 0, so colour 3 takes Layer[2]. With no colour, or
  // one beyond the list, the layer keeps its sprite.
  if (const int c = roundColour(); c >= 1 && c <= static_cast<int>(Layer.size()))
    find("Layer").sprite().sprite = Layer[static_cast<std::size_t>(c - 1)];
  move("Spoon_Mix", 4.1f, 1.6f, 1.5f);
  co_await seconds(1.5);
  move("Spoon_Mix", 3.1f, 0.2f, 0.7f);
  co_await seconds(0.7);
  stage::setAnimator("Spoon_Mix", true);
  co_await seconds(0.7);
  find("Layer").sprite().order = -1;
  run(Change_Colr());
}

StepChain Making_Scene_Color::Change_Colr() {
  co_await seconds(0.1);
  // Looked up again because the corn found in awake may not be the corn on show by now.
  clr = findAllTag("clr");
  co_await seconds(0.01);
  if (const int c = roundColour(); c >= 1 && c <= 7) {
    for (Object piece : clr) {
      piece.sprite().sprite = find(kSamples[static_cast<std::size_t>(c - 1)]).sprite().sprite;
      // The wait after each piece makes the corn change bit by bit while the spoon is still
      // stirring.
      co_await seconds(0.001);
    }
  }
  co_await seconds(0.01);
  stage::setAnimator("Spoon_Mix", false);
  co_await seconds(0.01);
  move("Spoon_Mix", 24.1f, 1.6f, 0.5f);
  co_await seconds(0.5);
  stage::show("hand_m");
  stage::setCollider("Bowls", true);
  // Cleared last, so no new colour can start until the spoon has left and the bowls are open.
  roundRuns_ = false;
}

}  // namespace sm::popcorn
