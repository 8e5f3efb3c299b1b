#include "games/sweets/menus_baking/shell_links.hpp"

namespace sm::sweets {
namespace {

// Stand-ins until the shell's loading screen and game state are in the build.
int sceneNumber = 0;
glm::vec3 home{0};

}  // namespace

void openThroughLoading(World& world, int sceneNumber) {
  sweets::sceneNumber = sceneNumber;
  world.loadScene("LoadingScene");
}

int nextSceneNumber() {
  return sceneNumber;
}

glm::vec3& heldItemHome() {
  return home;
}

void openStorePage(World& world) {
  world.system().openLink("https://sprinkle-meadow.example/store");
}

void openPublisherPage(World& world) {
  world.system().openLink("https://sprinkle-meadow.example/games");
}

void openPrivacyPage(World& world) {
  world.system().openLink("privacy.html");
}

}  // namespace sm::sweets
