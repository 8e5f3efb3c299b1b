#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/touch.hpp"

namespace sm {

// A hint hand on screen: an object drawn with the hand's art, shown, with some alpha and scale.
// The hand's fingertip is its pivot.
struct ShownHint {
  Object hand;
  glm::vec2 tip;
};
std::vector<ShownHint> hintsShowing(World& w);

// A move a child makes: tap `item`, or carry it onto `target`.
struct Move {
  std::string item, target;
  bool operator<(const Move& o) const {
    return std::tie(item, target) < std::tie(o.item, o.target);
  }
};

// What the hints of a walk were seen to ask for, learnt as the walk plays: which steps of each
// scene a hint showed for, and which moves each hint asked for.
struct HintBook {
  std::map<std::string, std::set<std::string>> hintedSteps;  // scene -> step lines
  std::map<std::string, std::set<Move>> movesOf;             // hint name -> its moves
};

// Checks that the hints tell the truth at a step's turn: a hint that shows points at the step's
// move or at another open move, and none shows for a move that can no longer be made.
class HintWatch {
 public:
  HintWatch(Game& game, Toucher& touch) : game_(game), touch_(touch) {}
  // At the turn of `move` (the walk's step `line`): says what is wrong with the hints showing,
  // if anything is, and, learning, notes in the book the hints that ask for the move.
  std::optional<std::string> atTurn(const Move& move, const std::string& line, HintBook& book,
                                    bool learn) const;
  // Whether the book saw a hint for this step of the scene the game is in.
  bool hinted(const std::string& line, const HintBook& book) const;
  // Whether a hint showing now points at the move.
  bool shows(const Move& move) const;

 private:
  float distance(glm::vec2 tip, const Move& move) const;
  bool pointsAt(glm::vec2 tip, const Move& move) const;
  bool asksFor(glm::vec2 tip, const Move& move) const;
  bool open(const Move& move) const;
  bool pointsAtOpenMove(const ShownHint& h, const HintBook& book) const;
  Game& game_;
  Toucher& touch_;
};

}  // namespace sm
