#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <memory>

#include "platform/scene/world.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/tamsel_ads.hpp"
#include "shell/register.hpp"
#include "tests/shell/ads/scripted_ads.hpp"

namespace sm {

// A world with the scripted ad services, answered between frames.
struct AdsWorld : ::testing::Test {
  ScriptedAds ads;  // outlives the world, whose scripts let go of it when they go
  AssetLibrary assets{"/nonexistent"};
  ScriptRegistry registry;
  std::unique_ptr<World> world;

  void SetUp() override {
    shell::registerScripts(registry);
    rewardedReload() = {};
    world = std::make_unique<World>(assets, registry);
    world->setAds(&ads, &ads);
    world->beforeFrame = [this] {
      ads.now = world->realTime();
      ads.deliver();
    };
    world->create("Main Camera");
  }
  void TearDown() override { EXPECT_TRUE(world->faults().empty()) << world->faults()[0].text(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  void seconds(double s) { frames(std::lround(s * 60)); }

  // The start-up objects: the facade with its ids, then the manager, started.
  AdsManager& startManager() {
    Object o;
    world->building([&] {
      o = world->create("ads");
      auto& facade = o.addScript<TamselAds>();
      facade.AndroidRewardedID = "reward-id";
      o.addScript<AdsManager>();
    });
    frames(1);
    return o.script<AdsManager>();
  }

  int logged(const std::string& line) const {
    const auto& lines = world->log().lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

}  // namespace sm
