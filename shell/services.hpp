#pragma once
#include <filesystem>
#include <memory>

#include "platform/scene/world.hpp"

namespace sm {

// What the shell gives a running game besides its scripts: the ad services.
class Services {
 public:
  Services(World& world, const std::filesystem::path& dataDir, bool adsOn);
  ~Services();

 private:
  World& world_;
};

}  // namespace sm
