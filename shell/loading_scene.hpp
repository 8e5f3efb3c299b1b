#pragma once
#include <optional>
#include <string>

#include "platform/scene/registry.hpp"

namespace sm {

// The loading screen between scenes: fills its bar in five seconds, asks for an ad on the way
// into some scenes, then opens the scene that the scene number names.
class LoadingScene : public Script {
 public:
  enum class Ad { none, interstitial, video };
  struct Destination {
    std::string scene;
    Ad ad = Ad::none;
  };
  // Where the next pass through the loading screen goes; 0 when the process starts.
  static int SceneNumber;
  // The scene-number table; empty for a number outside it.
  static std::optional<Destination> destination(int number);

  Object LoadingBar;
  Object percentageText;
  float LoadingTime = 0.2f;
  bool barFilled = false;
  bool interstitialLoaded = false;

  static void describe(Describe<LoadingScene>& d) {
    d.field("LoadingBar", &LoadingScene::LoadingBar)
        .field("percentageText", &LoadingScene::percentageText);
  }
  void start() override;
  void update() override;
  void goToNextScene();

 private:
  void askForAd();
};

// Sets the scene number and goes through the loading screen.
void loadThrough(World& world, int sceneNumber);

}  // namespace sm
