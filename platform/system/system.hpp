#pragma once
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace sm {

class Log;

// Seeded random numbers with the engine's ranges.
class Random {
 public:
  explicit Random(uint32_t seed = 1) : gen_(seed) {}
  int range(int min, int maxExclusive);  // min when the range is empty
  float range(float min, float max);     // both ends included
  std::mt19937& engine() { return gen_; }

 private:
  std::mt19937 gen_;
};

enum class Reachability { notReachable, viaCarrier, viaLocalArea };

// Opening links, quitting, reachability: the parts of the device that scripts may ask for.
class System {
 public:
  // An https address, or a page under the pages folder; anything else is logged and refused.
  // Returns whether it was opened.
  bool openLink(const std::string& url);
  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  Reachability reachability() const { return reach_; }
  void setReachability(Reachability r) { reach_ = r; }
  void setPagesDir(std::filesystem::path dir) { pages_ = std::move(dir); }
  void setLog(Log* log) { log_ = log; }
  // Where links go once allowed: the window sets `openInBrowser`; left empty (headless runs,
  // tests) they are only recorded.
  std::function<void(const std::string&)> opener;
  const std::vector<std::string>& opened() const { return opened_; }
  bool cursorVisible = true;

 private:
  std::filesystem::path pages_;
  Log* log_ = nullptr;
  bool quit_ = false;
  Reachability reach_ = Reachability::notReachable;
  std::vector<std::string> opened_;
};

// Starts the desktop's browser on an address, with no shell in between.
void openInBrowser(const std::string& url);

}  // namespace sm
