#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/touch.hpp"

namespace sm {

// A walkthrough plays a game by touch, one readable line a step:
//   prefs KEY VALUE       a stored preference, as an earlier run left it
//   start                 the first scene of the build
//   open NAME             that scene, directly
//   scene NAME            wait until that scene has started
//   tap NAME              wait until NAME can be tapped, then tap it
//   drag ITEM TARGET      carry ITEM onto TARGET and let go
//   hold ITEM TARGET S    carry ITEM onto TARGET and keep it there S seconds
//   wait SECONDS          let the game run
//   back                  the back key
//   shot LABEL            a picture, when pictures are asked for
// It fails on a fault, on a control that stays off screen, covered or too small, and on an
// item that meets its drop zone while nobody carries it.
struct WalkResult {
  bool ok = true;
  int line = 0;
  std::string error;
};

class Walkthrough {
 public:
  static std::vector<std::string> words(const std::string& line);

  Walkthrough(Game& game) : game_(game), touch_(game) {}
  WalkResult run(const std::filesystem::path& file);
  WalkResult runLines(const std::vector<std::string>& lines);
  double patience = 40;  // seconds a step may wait for its control
  // Called for `shot LABEL`.
  std::function<void(const std::string&)> onShot;

 private:
  std::optional<std::string> step(const std::vector<std::string>& w);
  std::optional<std::string> checks();
  Game& game_;
  Toucher touch_;
  std::size_t faults_ = 0, unheld_ = 0;
};

}  // namespace sm
