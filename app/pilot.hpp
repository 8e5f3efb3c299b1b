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
  // Pictures of the screen; a pilot built without them answers shots with an error.
  class Pictures {
   public:
    virtual ~Pictures() = default;
    virtual void shot(const DrawList& list, const std::string& file) = 0;  // throws
    virtual void addToSheet(const DrawList& list) = 0;
    virtual void saveSheet(const std::string& file) = 0;  // throws
  };
  Pilot(Game& game, Pictures* pictures) : game_(game), touch_(game), pictures_(pictures) {}
  std::string command(const std::string& line);
  std::string state(const std::vector<std::string>& names);

 private:
  Game& game_;
  Toucher touch_;
  Pictures* pictures_;
};

std::string jsonString(const std::string& s);

}  // namespace sm
