/*
 * Carries the player from one scene to another behind a filling bar. `loadThrough` stores the
 * scene number and opens LoadingScene, where `update` fills the bar, asks for an ad on the way if
 * the table names one, and then opens the target. The number is static because it must outlive the
 * scene that set it.
 */
#include "shell/loading_scene.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"
#include "shell/ads/tamsel_ads.hpp"

namespace sm {

int LoadingScene::SceneNumber = 0;

// Numbers 4 and 100 lead to the same scene, but only 100 brings a video ad. Rows that name no ad
// get `Ad::none` from the member's default.
std::optional<LoadingScene::Destination> LoadingScene::destination(int number) {
  static const std::map<int, Destination> table = {
      {0, {"1_main_scene"}},
      {1, {"2_selection_scene"}},
      {2, {"3_dressup_scene"}},
      {3, {"4_celebration_scene"}},
      {4, {"GameSelectionScene"}},
      {5, {"Selection_Scene"}},
      {6, {"SelectionScene"}},
      {7, {"selection_Game4"}},
      {8, {"Making_3", Ad::interstitial}},
      {9, {"Making_ColorFull", Ad::interstitial}},
      {10, {"Boxes_Color"}},
      {11, {"Decoration_Scene"}},
      {12, {"Selection_Scene7"}},
      {13, {"Boxes"}},
      {14, {"Bar_Bq", Ad::interstitial}},
      {15, {"Traditional", Ad::interstitial}},
      {16, {"Fast_Food", Ad::interstitial}},
      {17, {"Pizza", Ad::interstitial}},
      {18, {"Ice_Cream", Ad::interstitial}},
      {19, {"donut_making", Ad::interstitial}},
      {20, {"cookies_selection", Ad::interstitial}},
      {21, {"cake_making", Ad::interstitial}},
      {22, {"icecream_selection"}},
      {23, {"popcorn_making"}},
      {100, {"GameSelectionScene", Ad::video}},
  };
  auto it = table.find(number);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

void LoadingScene::start() {
  world().mainCamera().camera().aspect = 1.5f;
  LoadingBar.image().fill = 0;
  barFilled = false;
  LoadingTime = 0.2f;
  interstitialLoaded = false;
}

// The frame that fills the bar only writes 100 as the percentage; the scene is opened by the next
// frame, which finds the bar already full.
void LoadingScene::update() {
  UiImage& bar = LoadingBar.image();
  if (bar.fill < 1) {
    // A fixed step per frame times the time scale, so a time scale of 0 holds the bar still.
    const float dt = static_cast<float>(World::kFrame) * world().timeScale;
    bar.fill = std::clamp(bar.fill + LoadingTime * dt, 0.f, 1.f);
    // At 0.2 a second the bar gets here after about 4 s, which leaves about one more before the
    // scene opens.
    if (bar.fill * 100 >= 80 && !interstitialLoaded) askForAd();
  } else if (!barFilled) {
    // Set before the attempt, so that it is made once even when no scene is opened.
    barFilled = true;
    goToNextScene();
  }
  percentageText.text().text = std::to_string(std::lround(bar.fill * 100));
}

void LoadingScene::askForAd() {
  auto where = destination(SceneNumber);
  if (!where || where->ad == Ad::none) return;
  // Set only when there is an ad to ask for. Without one, `update` calls again each frame until
  // the bar is full, and each call returns early.
  interstitialLoaded = true;
  if (where->ad == Ad::interstitial) {
    world().log().line(".....................Showing Interstitial.....................");
    TamselAds::Show_Interstatial();
  } else {
    world().log().line(".....................Moxel Interstitial Showed.....................");
    TamselAds::Show_Moxel_video_Ad();
  }
}

// An unknown number or a scene that the book lacks leaves the player on the full loading screen;
// of the two, only the missing scene is logged by name.
void LoadingScene::goToNextScene() {
  world().log().line(".....................Loading The Desired Scene.....................");
  auto where = destination(SceneNumber);
  if (!where) return;
  const SceneBook* book = world().sceneBook();
  if (!book || book->indexOf(where->scene) < 0) {
    world().log().line("scene '" + where->scene + "' (number " + std::to_string(SceneNumber) +
                       ") is not in the build");
    return;
  }
  world().loadScene(where->scene);
}

void loadThrough(World& world, int sceneNumber) {
  LoadingScene::SceneNumber = sceneNumber;
  world.loadScene("LoadingScene");
}

}  // namespace sm
