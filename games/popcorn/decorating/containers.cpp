/*
 * Covers choosing a container and filling it with popcorn. Selection_Scene_7 zooms onto the chosen
 * item, stores its number from 1 to 7 in GameManager's Select and loads the topping scene. There
 * Toping_Scene shows the matching Cake_Select entry and gives each piece a way back to the plate,
 * while Collider_Toping moves dropped pieces into slots and brings in the buttons after the
 * fourteenth. Whether a piece still has its Drag tells the two whether it has been taken.
 */
#include "games/popcorn/decorating/containers.hpp"

#include <array>

#include "shell/drag.hpp"
#include "shell/game_manager.hpp"
#include "shell/links.hpp"
#include "shell/loading_scene.hpp"
#include "shell/stage.hpp"

namespace sm::popcorn {

namespace {

// Where a grid goes to show its item n at scale 3.3.
constexpr std::array<std::array<float, 2>, 4> kZoomTargets{
    {{17.3f, 15.47f}, {7.86f, 15.47f}, {17.3f, 24.57f}, {7.86f, 24.57f}}};

}  // namespace

void Selection_Scene_7::start() {
  world().mainCamera().camera().aspect = 1.5f;
}

// The item counts from 1 and indexes kZoomTargets unchecked, so callers must keep it within 1 to
// 4. Select is written before the scene loads because Toping_Scene reads it in start(), and the
// 1.1 s wait lets the 0.7 s zoom finish.
StepChain Selection_Scene_7::choose(const char* grid, const std::string& glow, int item,
                                    int container, bool cake) {
  stage::show(glow);
  const auto& at = kZoomTargets[static_cast<std::size_t>(item - 1)];
  move(grid, at[0], at[1], 0.7f);
  scale(grid, 3.3f, 0.7f);
  run(cake ? Btn_Deactive_Cake() : Btn_Deactive());
  GameManager::Instance().Select = container;
  co_await seconds(1.1);
  world().loadScene("Topiong _Scene");
}

StepChain Selection_Scene_7::First_Grid(int a) {
  co_await seconds(0.1);
  if (a >= 1 && a <= 3) co_await choose("Grid_Main", "Glow_" + std::to_string(a), a, a, false);
  // Item 4 is no container: it moves the main grid aside, brings the cake grid in and leaves
  // Select alone.
  if (a == 4) {
    stage::show("Glow_4");
    move("Grid_Main", 21.5f, 6.5452f, 0.7f);
    move("Grid_Cake", 7.1693f, 6.5452f, 1.5f);
    run(Btn_Deactive());
  }
}

StepChain Selection_Scene_7::Cake_Grid(int a) {
  co_await seconds(0.1);
  // Cake items follow the three plain containers: a = 2 lights "Glow_2c" and stores container 5,
  // which Toping_Scene finds at Cake_Select[4].
  if (a >= 1 && a <= 4)
    co_await choose("Grid_Cake", "Glow_" + std::to_string(a) + "c", a, a + 3, true);
}

StepChain Selection_Scene_7::Btn_Deactive() {
  co_await seconds(0.1);
  for (const char* b : {"Btn_1", "Btn_2", "Btn_3", "Btn_4"}) stage::setButton(b, false);
}

StepChain Selection_Scene_7::Btn_Deactive_Cake() {
  co_await seconds(0.1);
  for (const char* b : {"Btn_1_c", "Btn_2_c", "Btn_3_c", "Btn_4_c"}) stage::setButton(b, false);
}

void Selection_Scene_7::Next_Btn() {
  world().log().line("Hmm");
  world().loadScene("Selection_Scene7");
}

// ---------------------------------------------------------------- topping

void Toping_Scene::start() {
  world().mainCamera().camera().aspect = 1.5f;
  const int select = GameManager::Instance().Select;
  if (select >= 1 && select <= static_cast<int>(Cake_Select.size()))
    Cake_Select[static_cast<std::size_t>(select - 1)].setActive(true);
  // For plain popcorn, all fourteen pieces, "pop_0" to "pop_13", take the picture of
  // "simple_pop_corn".
  if (GameManager::Instance().simple == 1) {
    const SpriteRef plain = find("simple_pop_corn").sprite().sprite;
    for (int i = 0; i <= 13; ++i) find("pop_" + std::to_string(i)).sprite().sprite = plain;
  }
  for (int i = 0; i <= 13; ++i) {
    Object piece = find("pop_" + std::to_string(i));
    // The place is read now, before any dragging, and copied into the handler, so each piece keeps
    // its own starting point.
    const glm::vec3 place = piece.position();
    piece.script<Drag>().ActionUpEvent = [this, piece, place] { run(backToPlate(piece, place)); };
  }
  run(Start_Action());
}

StepChain Toping_Scene::backToPlate(Object piece, glm::vec3 place) {
  stage::setCollider(piece, false);
  piece.moveTo({.x = place.x, .y = place.y, .time = 0.4f, .local = true});
  co_await seconds(0.4);
  // Collider_Toping destroys the Drag of a piece it takes. Such a piece must keep its collider
  // off, so only one that still has Drag becomes touchable again.
  if (piece.findScript<Drag>()) stage::setCollider(piece, true);
}

StepChain Toping_Scene::Start_Action() {
  co_await seconds(0.0001);
  find("hand_1").moveTo(
      {.x = -5.1f, .y = -3.3f, .time = 0.7f, .local = true, .loop = Loop::pingPong});
  move("plate-1 (1)", -5.55f, -4.2f, 1.1f);
  co_await seconds(1.1);
  stage::show("hand_1");
}

StepChain Toping_Scene::Next_Btn() {
  co_await seconds(0.1);
  find("bgs").destroy();
  loadThrough(world(), 100);
}

void Toping_Scene::rateUs() {
  world().system().openLink(links(world()).rate);
}

void Toping_Scene::moreGames() {
  world().system().openLink(links(world()).more);
}

void Collider_Toping::describe(Describe<Collider_Toping>& d) {
  using C = Collider_Toping;
  d.field("cake_1_pos", &C::cake_1_pos)
      .field("cake_2_pos", &C::cake_2_pos)
      .field("cake_3_pos", &C::cake_3_pos)
      .field("cake_4_pos", &C::cake_4_pos)
      .field("cake_5_pos", &C::cake_5_pos)
      .field("cake_6_pos", &C::cake_6_pos)
      .field("cake_7_pos", &C::cake_7_pos);
}

// The zone's own name picks the slot list: "Collider_3" uses cake_3_pos. The counter is both the
// number of pieces taken and the index of the next slot, so a zone with another name or a full
// list leaves the piece untouched.
void Collider_Toping::onTriggerEnter(Object piece) {
  const std::array<const std::vector<Object>*, 7> lists{
      &cake_1_pos, &cake_2_pos, &cake_3_pos, &cake_4_pos, &cake_5_pos, &cake_6_pos, &cake_7_pos};
  const std::vector<Object>* slots = nullptr;
  for (std::size_t i = 0; i < lists.size(); ++i)
    if (object().name() == "Collider_" + std::to_string(i + 1)) slots = lists[i];
  if (!slots || counter >= static_cast<int>(slots->size())) return;
  piece.destroyScript<Drag>();
  stage::setCollider(piece, false);
  // World coordinates are used for the slot, the flight and the burst, so it doesn't matter that
  // they may have different parents.
  const glm::vec3 slot = (*slots)[static_cast<std::size_t>(counter)].worldPosition();
  piece.moveTo({.x = slot.x, .y = slot.y, .z = slot.z, .time = 1, .ease = Ease::easeInOutBack});
  Object hit = find("Hit_03");
  hit.setWorldPosition(slot);
  stage::burst(hit);
  stage::burst("Hit_031");
  // The list needs at least fourteen slots; with fewer, the counter never gets here and the
  // buttons stay away.
  if (++counter != 14) return;
  stage::hide("hand_1");
  stage::setCollider(object(), false);
  stage::hide("plate-1 (1)");
  move("Buttons", 0, 0, 0.7f, Ease::easeOutBack);
}

}  // namespace sm::popcorn
