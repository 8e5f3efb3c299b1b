/*
 * Runs the main menu and the launcher's buttons. Both reach a game through `loadThrough`, which
 * takes a scene number, while the menu's link buttons open addresses from the settings.
 */
#include "shell/flow/menus.hpp"

#include "platform/scene/world.hpp"
#include "shell/ads/tamsel_ads.hpp"
#include "shell/config.hpp"
#include "shell/links.hpp"
#include "shell/loading_scene.hpp"

namespace sm {

using quorin_namespace::Config;

// Held from the start, so that an exit question hiding the button meanwhile does not lose it.
StepChain main_scene::bringPlayIn() {
  TamselAds::ShowBanner(TamselAds::TopRight);
  Object play = find("play_btn");
  play.moveTo({.x = 0.05f, .y = -1.8f, .time = 1.8f, .ease = Ease::linear, .local = true});
  // Longer than the 1.8 s move, so the animator takes over 0.25 s after the button is due in
  // place.
  co_await seconds(2.05);
  play.animator().enabled = true;
}

StepChain main_scene::go_play() {
  Config::action_particle("spiral_part", 1);
  co_await seconds(1);
  // Number 4 is GameSelectionScene in the loading screen's table.
  loadThrough(world(), 4);
}

void main_scene::rate_us() {
  world().system().openLink(links(world()).rate);
}

void main_scene::more_fun() {
  world().system().openLink(links(world()).more);
}

void main_scene::Policy() {
  world().system().openLink(links(world()).privacy);
}

void MergeGameController::update() {
  if (world().input().backWentDown()) GenericePopupController();
}

void MergeGameController::LoadLevel() {
  world().log().line("Loading......");
  loadThrough(world(), SetNextScene);
}

void MergeGameController::GenericePopupController() {
  // Starts false, so the first call shows the pop-up and the next hides it.
  isActive = !isActive;
  if (GenericPopup) GenericPopup.setActive(isActive);
}

}  // namespace sm
