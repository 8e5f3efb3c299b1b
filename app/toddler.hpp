#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/touch.hpp"
#include "app/walkthrough.hpp"

namespace sm {

struct ToddlerResult {
  bool ok = true;
  bool left = false;                 // a control took the game off the walk's scenes, or closed it
  std::string reason;                // why it failed
  std::string played;                // what the toddler did, in a few words
  std::vector<std::string> touches;  // each touch, with its frame and screen points
};

// A seeded random player. It follows a walkthrough to a random step, then for a few seconds
// taps, double-taps, drags things anywhere, lets go at the screen's edge and uses two fingers,
// on live controls and on nothing, all by touch. Then the rest of the walkthrough must still
// reach the walk's final scene, passing by the steps that the toddler already played; where the
// toddler undid one (a dialog opened again), the scene's part of the walk is tried once more.
// Where the child took another road (the meat left to burn), a walk named by a `branch` line
// that plays on from this scene, then the rest of this walk from where that one left the game,
// finish it. Where the child took a scene's visits in another order (the square's shops), the
// walk plays on from the latest visit of this scene whose first control is live, to its return
// here, until one reaches the walk's end. A control that takes the game to a scene the walk never
// visits, or closes it, is a pass too.
//
// It also fails on a fault, on an item left where a child can't take it again, and on a hint
// hand showing when a scene ends. An item is an object with an enabled carrying script that the
// toddler took up: once things rest after play, while it is active with its collider on, that
// collider's screen centre must lie in the view (or on its edge, to a pixel) and a press there
// must reach it. A hint hand is an
// active object named "hand", or "hand" followed by anything but a letter ("hand3", "Hand_left"),
// whose sprite is shown with some alpha and scale; none may be showing in the last frame drawn
// before the scene ends, but for one on the control pressed in the two seconds before (the home
// button's own). A scene left by the back key (a change within two seconds of a press) was not
// ended, and may hint. At every turn of the walk, each hint showing must ask for an open move,
// and a turn that had a hint when the walk played alone must get one (see `Walkthrough`).
class Toddler {
 public:
  Toddler(Game& game, std::vector<std::string> lines, uint32_t seed);
  // How the walk goes when played alone.
  struct Road {
    std::set<std::string> scenes;  // every scene it passes through
    std::string finalScene;
    std::shared_ptr<HintBook> hints = std::make_shared<HintBook>();  // what its hints asked for
  };
  ToddlerResult run(const Road& road);
  // Called after each frame in which a hint hand shows, until one is found left showing.
  std::function<void()> whileHandShows;
  // The folder of the walk, where the walks its `branch` lines name lie.
  std::filesystem::path folder;
  // Called for the `shot LABEL` lines of the walks it plays.
  std::function<void(const std::string&)> onShot;

 private:
  struct Spot {
    Object object;
    glm::vec2 centre;
  };
  Walkthrough walker(bool resuming);
  ToddlerResult playRoad(const Road& road, ToddlerResult& r);
  std::optional<std::string> broken() const;
  bool left() const;
  std::string lastWord() const;
  ToddlerResult& leave(ToddlerResult& r) const;
  std::size_t resumeStep(std::size_t stop, const std::string& at);
  void watchFrame();
  bool onPressedControl(Object hand) const;
  std::size_t stopStep();
  WalkResult finish(std::size_t from, ToddlerResult& r);
  std::optional<WalkResult> otherVisits(ToddlerResult& r, std::size_t begun);
  std::optional<std::size_t> liveVisit(const std::string& here, const std::set<std::size_t>& tried);
  std::optional<WalkResult> takeBranch(ToddlerResult& r);
  void play(double seconds);
  void act();
  void note(const std::string& what, glm::vec2 a, glm::vec2 b = {-1, -1});
  void press(glm::vec2 p, int finger = 0);
  void tapAt(glm::vec2 p);
  void dragFrom(glm::vec2 from, glm::vec2 to, int steps, int finger);
  void twoFingers();
  void rest(double seconds);
  void releaseAll();
  std::optional<std::string> lostItem();
  std::optional<std::string> failure();
  std::vector<Spot> liveSpots(bool itemsOnly);
  glm::vec2 anywhere();
  glm::vec2 edge();
  glm::vec2 somewhere();
  bool sceneChanged() const { return changes_ != changesAtPlay_; }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double between(double a, double b) { return std::uniform_real_distribution<>(a, b)(random_); }

  Game& game_;
  Toucher touch_;
  std::vector<std::string> lines_;
  std::mt19937 random_;
  std::vector<std::string> touches_;
  std::vector<Object> carried_;  // items the toddler took up
  std::vector<bool> held_ = std::vector<bool>(2, false);
  std::set<std::string> road_;
  std::shared_ptr<HintBook> hints_;
  std::string scene_, wentTo_;
  std::vector<std::string> handsShowing_;
  std::optional<std::string> handLeft_;
  std::optional<uint64_t> lastBack_;
  Object lastPressed_;
  uint64_t lastPress_ = 0;
  bool wandered_ = false, branched_ = false;
  std::size_t faultsAtStart_ = 0;
  int changes_ = 0, changesAtPlay_ = 0, actions_ = 0;
};

// The last `scene NAME` or `open NAME` step of the lines before the step at `before`.
std::optional<std::size_t> sceneStepIn(const std::vector<std::string>& lines,
                                       const std::string& name, std::size_t before);

// The options of a fresh start for the toddler: this seed, no ads, preferences in memory.
GameOptions toddlerOptions(const GameOptions& base, uint32_t seed);
// A fresh start of the app: the shell's statics forgotten, links opening nothing.
std::unique_ptr<Game> freshGame(const GameOptions& options);
// Plays the lines alone on a fresh game, and tells where they go.
WalkResult walkAlone(const GameOptions& options, const std::vector<std::string>& lines,
                     Toddler::Road& road, const std::filesystem::path& folder);
// Plays the walks that the lines' `branch` lines name, each alone, learning their hints.
void learnBranchHints(const GameOptions& options, const std::vector<std::string>& lines,
                      Toddler::Road& road, const std::filesystem::path& folder);

// A fresh start of the app with this seed, no ads and empty preferences: plays the walk alone to
// learn its final scene, then again with the toddler.
ToddlerResult playToddler(const GameOptions& base, const std::filesystem::path& walk,
                          uint32_t seed);

}  // namespace sm
