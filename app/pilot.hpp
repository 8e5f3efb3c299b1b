#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/walkthrough.hpp"
#include "platform/render/draw_list.hpp"

namespace sm {

// Answers one command line with one line of JSON. The protocol is the developers' window into a
// running game: open, wait, down, move, up, back, pick, shot, state, and tap, drag, walk by name.
// `toddler FILE SEED [PICTURE.png]` plays a walk with the toddler on a fresh game, which the pilot
// then drives; the picture shows where it ended, or the last frame of a scene left with its hand.
class Pilot {
 public:
  // Pictures of the screen; a pilot built without them answers shots with an error.
  class Pictures {
   public:
    virtual ~Pictures() = default;
    virtual void shot(const DrawList& list, const std::string& file) = 0;  // throws
    virtual void addToSheet(const DrawList& list) = 0;
    virtual void saveSheet(const std::string& file) = 0;  // throws
  };
  Pilot(Game& game, Pictures* pictures) : game_(&game), touch_(game), pictures_(pictures) {}
  std::string command(const std::string& line);
  std::string state(const std::vector<std::string>& names);

 private:
  std::string toddler(const std::vector<std::string>& words);
  Game* game_;
  std::optional<Toucher> touch_;
  std::unique_ptr<Game> own_;  // a fresh game that a toddler played
  Pictures* pictures_;
};

std::string jsonString(const std::string& s);

}  // namespace sm
