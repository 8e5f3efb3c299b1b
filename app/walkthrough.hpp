#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/hints.hpp"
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
//   play WALK             another walk of the same folder, from where it reaches this scene
//   branch WALK           nothing when played; for the toddler, the walk that follows another
//                         road a child may take here (the meat left to burn, say)
// A NAME with a `*` stands for whichever object of that pattern can be touched now. It fails on
// a fault, on a control that stays off screen, covered or too small, on an item that meets its
// drop zone while nobody carries it, and on a hint hand that, at a step's turn, asks for no open
// move. Resuming, a step that the hints asked for when the walk was played alone waits up to
// `restForHint` seconds for a hint of an open move, and fails if none comes.
struct WalkResult {
  bool ok = true;
  int line = 0;
  std::string error;
};

class Walkthrough {
 public:
  static std::vector<std::string> words(const std::string& line);

  Walkthrough(Game& game) : game_(game), touch_(game), watch_(game, touch_) {}
  static std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file);
  WalkResult run(const std::filesystem::path& file);
  // Plays lines [from, end); line numbers in the result count from the first line.
  WalkResult runLines(const std::vector<std::string>& lines, std::size_t from = 0,
                      std::size_t end = SIZE_MAX);
  // The index of the first `scene NAME` step in [from, end), if there is one.
  static std::optional<std::size_t> sceneStep(const std::vector<std::string>& lines,
                                              const std::string& name, std::size_t from,
                                              std::size_t end = SIZE_MAX);
  double patience = 40;  // seconds a step may wait for its control
  // Resuming after someone else played the scene for a while, steps the game no longer needs
  // are passed by: a tap or drag whose control is used up (gone, collider off, switched off) or
  // went with its scene, and a `scene` step the game ran past to a later step's scene.
  bool resuming = false;
  std::vector<int> passedBy;  // line numbers of the steps passed by
  // Where `play` finds the other walks: the folder of the walk that `run` plays.
  std::filesystem::path folder;
  // Called for `shot LABEL`.
  std::function<void(const std::string&)> onShot;
  // What the hints asked for, learnt as the walk plays; walks may share one.
  std::shared_ptr<HintBook> hints = std::make_shared<HintBook>();
  double restForHint = 12;

 private:
  std::optional<std::string> step(const std::vector<std::string>& w);
  std::optional<std::string> checks();
  std::optional<std::string> reach(const std::string& name, bool& passed);
  std::optional<std::string> play(const std::string& walk);
  std::optional<std::string> take(const std::vector<std::string>& w);
  std::optional<std::string> hintAtTurn(const std::vector<std::string>& w);
  Game& game_;
  Toucher touch_;
  HintWatch watch_;
  std::size_t faults_ = 0, unheld_ = 0;
  int line_ = 0;
};

}  // namespace sm
