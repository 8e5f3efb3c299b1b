#pragma once
#include <filesystem>
#include <memory>

#include "platform/scene/world.hpp"

namespace sm {

class StandInAds;

// What the shell gives a running game besides its scripts: its settings and the ad services.
class Services {
 public:
  // Reads settings.yaml in the data folder (throws SettingsError); ads show only when both the
  // caller and the settings want them.
  Services(World& world, const std::filesystem::path& dataDir, bool adsOn);
  ~Services();

 private:
  World& world_;
  std::unique_ptr<StandInAds> ads_;
};

}  // namespace sm
