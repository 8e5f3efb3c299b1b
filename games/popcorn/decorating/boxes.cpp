/*
 * Runs the box scene from the choice of a box to the third spoonful of popcorn. Scene_Box records
 * the choice in GameManager, then brings in the spoon, loaded with the "corn1" pieces. From there
 * Spoon_Collider takes over: each drop empties the spoon into one layer of the box, and after
 * rounds 1 and 2 it reloads the spoon and makes it draggable again. The two scripts share the
 * spoon's Drag and collider, which tell Scene_Box whether the spoon is waiting or busy.
 */
#include "games/popcorn/decorating/boxes.hpp"

#include "shell/drag.hpp"
#include "shell/game_manager.hpp"
#include "shell/in_view.hpp"
#include "shell/loading_scene.hpp"
#include "shell/stage.hpp"

namespace sm::popcorn {

void Scene_Box::start() {
  world().mainCamera().camera().aspect = 1.5f;
  keepInView(find("sapoon"), InView::slidesBack);
  run(Start_Action());
}

StepChain Scene_Box::Start_Action() {
  find("more_back").rotateBy({.z = 90, .time = 90, .local = true});
  move("Bowl", 13.42f, -1.4f, 1.5f, Ease::easeOutBounce);
  co_await seconds(1.5);
  move("Grid", 0.1599998f, -2.3f, 2.7f, Ease::easeOutBounce);
  move("Bowl", 5.4f, -1.4f, 2.7f, Ease::easeOutBounce);
  co_await seconds(2.7);
  move("Box_Button", -3.22f, 0.3f, 1.5f, Ease::easeOutBounce);
  co_await seconds(1.5);
  move("Box_Button", 4.880182f, 0.3f, 1.5f, Ease::easeOutBounce);
}

StepChain Scene_Box::Box_Active_Table(int a) {
  co_await seconds(0.1);
  // Choices count from 1, so a = 3 shows Box_Active[2]. A number outside 1 to 10, or past the end
  // of the list, leaves the old choice and boxChosen_ as they were.
  if (a < 1 || a > 10 || a > static_cast<int>(Box_Active.size())) co_return;
  for (std::size_t i = 0; i < 10 && i < Box_Active.size(); ++i) Box_Active[i].setActive(false);
  Box_Active[static_cast<std::size_t>(a - 1)].setActive(true);
  GameManager::Instance().Box = a;
  boxChosen_ = true;
  co_await seconds(0.1);
  move("Round", -7.41f, -2.02f, 1.5f);
}

// Only after a box choice, and again only while the spoon waits for its drop.
bool Scene_Box::spoonMayCome() const {
  if (!boxChosen_ || spoonComing_) return false;
  if (!spoonCame_) return true;
  // fill() takes away Drag and the collider when it accepts the spoon and gives both back only
  // after rounds 1 and 2, so Grid_Remove() is refused during a round and after the third.
  Object spoon = find("sapoon");
  return spoon.findScript<Drag>() && spoon.collider().enabled;
}

StepChain Scene_Box::Grid_Remove() {
  if (!spoonMayCome()) co_return;
  // Set before the first wait, so a second press during the roughly four seconds of this chain is
  // turned away by spoonMayCome().
  spoonComing_ = true;
  // Called again, the spoon comes back without touching the box, and without its hint.
  stage::setCollider("sapoon", false);
  stage::hide("h_1");
  co_await seconds(0.1);
  move("Round", -14.41f, -2.02f, 0.7f);
  move("sapoon", 6.33f, -0.42f, 2.7f, Ease::easeOutBounce);
  co_await seconds(0.9);
  stage::burst("popcorn_p");
  co_await seconds(2.7);
  for (const char* piece : {"p_t", "p_t (1)", "p_t (2)", "p_t (3)", "p_t (4)", "p_t (5)"})
    stage::show(piece);
  co_await seconds(0.2);
  scoop(*this, "corn1", find("sapoon"));
  co_await seconds(0.1);
  stage::show("h_1");
  stage::show("spoon_popcorn");
  stage::setCollider("sapoon", true);
  spoonComing_ = false;
  spoonCame_ = true;
}

void Scene_Box::Next_Btn() {
  world().log().line("Hmm");
  loadThrough(world(), 11);
}

// The pieces become children of the spoon, so they travel with it from here on, and their target
// is a point relative to it.
void scoop(const Script& s, const std::string& tag, Object spoon) {
  for (Object piece : s.findAllTag(tag)) {
    piece.setParent(spoon);
    piece.moveTo({.x = -0.96f, .y = -1, .time = 0.9f, .local = true});
    piece.sprite().order = 13;
  }
}

StepChain Spoon_Collider::fill(Object spoon) {
  co_await seconds(0.1);
  if (object().name() != "Box_Collider" || spoon.name() != "sapoon" || filling_) co_return;
  filling_ = true;
  // The round picks both the layer and the corn tag: round 2 shows "popcorn_box_2", hides the
  // "corn2" pieces and then loads "corn3".
  const int round = ++count;
  stage::setCollider(spoon, false);
  // Without Drag the player can't pull the spoon away while the moves below carry it.
  spoon.destroyScript<Drag>();
  stage::hide("h_1");
  co_await seconds(0.1);
  spoon.moveTo({.x = 0.7f, .y = 4.4f, .time = 0.7f, .local = true});
  co_await seconds(0.7);
  spoon.moveTo({.x = -1.3f, .y = 1.5f, .time = 0.3f, .local = true});
  co_await seconds(0.7);
  spoon.shake({.amount = {0, 0, -7}, .time = 0.7f, .loop = Loop::pingPong});
  co_await seconds(1.5);
  if (round < 1 || round > 3) co_return;
  struct Layer {
    const char* name;
    float x, y;
  };
  const Layer layers[] = {{"popcorn_box_1", -2.91f, 1.04f},
                          {"popcorn_box_2", -2.08f, 1.5f},
                          {"popcorn_box_3", -1.3f, 1.2f}};
  const Layer& layer = layers[round - 1];
  stage::show(layer.name);
  move(layer.name, layer.x, layer.y, 0.3f);
  if (round == 3) stage::burst("popcorn_p2");
  co_await seconds(0.3);
  stage::hide("spoon_popcorn");
  co_await seconds(0.3);
  for (Object piece : findAllTag("corn" + std::to_string(round))) stage::hide(piece);
  // The shake loops back and forth without end, so it has to be stopped before the spoon can be
  // turned upright and moved on.
  spoon.stopTweens();
  co_await seconds(0.001);
  spoon.rotateTo({.z = 0, .time = 0.1f, .local = true});
  spoon.moveTo({.x = 0.7f, .y = 4.4f, .time = 0.7f, .local = true});
  co_await seconds(0.7);
  if (round == 3) {
    spoon.moveTo({.x = 16.9f, .y = 1.4f, .time = 1.5f, .local = true});
    co_await seconds(1.5);
    move("Next_Btn", -7.81f, 4.2f, 1.5f);
    // Leaves filling_ set and the spoon without Drag, so no fourth round can start.
    co_return;
  }
  spoon.moveTo({.x = 6.33f, .y = -0.42f, .time = 1.5f, .local = true});
  co_await seconds(1.5);
  scoop(*this, "corn" + std::to_string(round + 1), spoon);
  stage::burst("popcorn_p3");
  stage::show("spoon_popcorn");
  stage::setCollider(spoon, true);
  // The old Drag was destroyed at the start of the round, so the spoon gets a new one, and
  // keepInView() is applied again after it.
  spoon.addScript<Drag>();
  keepInView(spoon, InView::slidesBack);
  stage::show("h_1");
  filling_ = false;
}

}  // namespace sm::popcorn
