#pragma once
#include <functional>
#include <string>

#include "app/walkthrough.hpp"
#include "platform/render/draw_list.hpp"

namespace sm {

// Answers one command line with one line of JSON. The protocol is the developers' window into a
// running game: open, wait, down, move, up, back, pick, shot, state, and tap, drag, walk by name.
class Pilot {
 public:
  using ShotFn = std::function<bool(const DrawList&, AssetLibrary&, const std::string&)>;
  Pilot(Game& game, ShotFn shot) : game_(game), touch_(game), shot_(std::move(shot)) {}
  std::string command(const std::string& line);
  std::string state(const std::vector<std::string>& names);

 private:
  Game& game_;
  Toucher touch_;
  ShotFn shot_;
};

std::string jsonString(const std::string& s);

}  // namespace sm
