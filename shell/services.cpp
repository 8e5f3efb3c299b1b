#include "shell/services.hpp"

namespace sm {

Services::Services(World& world, const std::filesystem::path&, bool) : world_(world) {
  world_.setAds(nullptr, nullptr);
}

Services::~Services() {
  world_.setAds(nullptr, nullptr);
}

}  // namespace sm
