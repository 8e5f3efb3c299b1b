#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/scene/scene_book.hpp"
#include "platform/scene/world.hpp"

namespace sm::testing {

// A fresh folder under the system's temp dir, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "meadow-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  // Writes a file below the folder, making its folders.
  void write(const std::string& rel, const std::string& text) const {
    std::filesystem::create_directories((path_ / rel).parent_path());
    std::ofstream(path_ / rel) << text;
  }

 private:
  std::filesystem::path path_;
};

// A world over an empty data folder; any fault fails the test unless it is expected.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : assets(dir.path()) {}
  void TearDown() override {
    if (!world) return;
    for (std::size_t i = seen_; i < world->faults().size(); ++i)
      ADD_FAILURE() << "fault: " << world->faults()[i].text();
  }
  World& make() {
    world = std::make_unique<World>(assets, registry);
    return *world;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  // The faults recorded since the last call; TearDown reports only those never taken.
  std::vector<Fault> takeFaults() {
    const auto& all = world->faults();
    std::vector<Fault> out(all.begin() + static_cast<long>(seen_), all.end());
    seen_ = all.size();
    return out;
  }

  TempDir dir;
  AssetLibrary assets;
  ScriptRegistry registry;
  std::unique_ptr<World> world;

 private:
  std::size_t seen_ = 0;
};

}  // namespace sm::testing
