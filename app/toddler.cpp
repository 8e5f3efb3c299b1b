#include "app/toddler.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sm {
namespace {

// A scene change this many frames after a back press is the back key's.
constexpr uint64_t kBackLeaves = 120;
constexpr float kEdge = 1;  // pixels an item's centre may lie past the view's edge

bool isHand(const std::string& name) {
  if (name.size() < 4) return false;
  std::string head = name.substr(0, 4);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head == "hand" && (name.size() == 4 || !std::isalpha(static_cast<unsigned char>(name[4])));
}

bool showing(Object o) {
  if (!o.hasSprite()) return false;
  const SpriteRenderer& s = o.sprite();
  const glm::vec3 scale = o.scale();
  return s.enabled && s.sprite && s.color.a > 0.01f && std::abs(scale.x * scale.y) > 1e-4f;
}

bool carries(Object o) {
  for (Script* s : o.scripts())
    if (s->carriesObject() && s->enabled()) return true;
  return false;
}

// True when a press on `hit` reaches `o`: the hit is o or one of its children.
bool reaches(Object hit, Object o) {
  for (; hit; hit = hit.parent())
    if (hit == o) return true;
  return false;
}

std::string fixed(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

}  // namespace

Toddler::Toddler(Game& game, std::vector<std::string> lines, uint32_t seed)
    : game_(game), touch_(game), lines_(std::move(lines)), random_(seed) {}

void Toddler::watchFrame() {
  World& w = game_.world();
  if (w.input().backWentDown()) lastBack_ = w.frame();
  if (Object p = w.pressedObject()) {
    lastPressed_ = p;
    lastPress_ = w.frame();
  }
  if (w.sceneName() != scene_) {
    const bool byBack = lastBack_ && w.frame() - *lastBack_ <= kBackLeaves;
    if (!handLeft_ && !handsShowing_.empty() && !byBack)
      handLeft_ = "hint hand '" + handsShowing_[0] + "' still showing as '" + scene_ + "' ended";
    scene_ = w.sceneName();
    ++changes_;
    if (!road_.count(scene_) && !wandered_) {
      wandered_ = true;
      wentTo_ = scene_;
    }
  }
  handsShowing_.clear();
  for (Object o : w.all(true))
    if (isHand(o.name()) && showing(o) && !onPressedControl(o)) handsShowing_.push_back(o.name());
  if (!handsShowing_.empty() && !handLeft_ && whileHandShows) whileHandShows();
}

// A hand on the control just pressed asks for the move being made, and leaves with its scene.
bool Toddler::onPressedControl(Object hand) const {
  if (!lastPressed_ || game_.world().frame() - lastPress_ > kBackLeaves) return false;
  return reaches(hand, lastPressed_);
}

Walkthrough Toddler::walker(bool resuming) {
  Walkthrough w(game_);
  w.resuming = resuming;
  w.folder = folder;
  w.onShot = onShot;
  w.hints = hints_;
  return w;
}

// A step after the scene's first start and before the walk's last step.
std::size_t Toddler::stopStep() {
  std::vector<std::size_t> steps;
  bool started = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    auto w = Walkthrough::words(lines_[i]);
    if (w.empty()) continue;
    if (started) steps.push_back(i);
    started = started || w[0] == "start" || w[0] == "open";
  }
  if (steps.empty()) return lines_.size();
  return steps[pick(static_cast<int>(steps.size()))];
}

ToddlerResult Toddler::run(const Road& road) {
  ToddlerResult r, out;
  try {
    out = playRoad(road, r);
  } catch (const std::exception& e) {
    out = r;
    out.ok = false;
    out.reason = std::string("the game threw: ") + e.what();
  }
  out.touches = touches_;
  return out;
}

ToddlerResult Toddler::playRoad(const Road& road, ToddlerResult& r) {
  World& w = game_.world();
  road_ = road.scenes;
  hints_ = road.hints;
  faultsAtStart_ = w.faults().size();
  game_.afterFrame = [this] { watchFrame(); };
  struct Unwatch {
    Game& g;
    ~Unwatch() { g.afterFrame = nullptr; }
  } unwatch{game_};
  auto fail = [&](std::string why) {
    r.ok = false;
    r.reason = std::move(why);
    return r;
  };
  const std::size_t stop = stopStep();
  Walkthrough before = walker(false);
  if (auto b = before.runLines(lines_, 0, stop); !b.ok)
    return fail("line " + std::to_string(b.line) + ", before the toddler: " + b.error);
  const std::string at = w.sceneName();
  const double seconds = between(2, 12);
  const std::size_t unheld = w.unheldEnters();
  wandered_ = false;
  r.played = "after line " + std::to_string(stop) + " in '" + at + "', " + fixed(seconds) + " s";
  play(seconds);
  r.played += ", " + std::to_string(actions_) + " things";
  if (auto why = broken()) return fail(*why);
  if (w.unheldEnters() > unheld) return fail("an item met a drop zone while nobody held it");
  if (!sceneChanged())
    if (auto lost = lostItem()) return fail(*lost);
  if (left()) return leave(r);
  const WalkResult after = finish(resumeStep(stop, at), r);
  if (auto why = broken()) return fail(*why);
  if (left() && (after.ok || !branched_)) return leave(r);
  if (!after.ok)
    return fail("line " + std::to_string(after.line) + ": " + after.error + lastWord());
  if (w.sceneName() != road.finalScene && !branched_)
    return fail("ends in '" + w.sceneName() + "', not '" + road.finalScene + "'");
  return r;
}

std::optional<std::string> Toddler::broken() const {
  const auto& faults = game_.world().faults();
  if (faults.size() > faultsAtStart_) return "fault: " + faults[faultsAtStart_].text();
  return handLeft_;
}

// The game's last log line, where it tells why it stands still.
std::string Toddler::lastWord() const {
  const auto& lines = game_.world().log().lines();
  if (lines.empty() || lines.back().find("not in the build") == std::string::npos) return "";
  return " (" + lines.back() + ")";
}

bool Toddler::left() const {
  return wandered_ || game_.world().system().quitRequested();
}

ToddlerResult& Toddler::leave(ToddlerResult& r) const {
  r.left = true;
  const bool quit = game_.world().system().quitRequested();
  r.played += quit ? ", closed the game" : ", went to '" + wentTo_ + "'";
  return r;
}

// Where the rest of the walk begins. If the toddler moved the game on or back, it is the step
// after the one that waits for the scene the game is in, when the walk has one.
std::size_t Toddler::resumeStep(std::size_t stop, const std::string& at) {
  const std::string& now = game_.world().sceneName();
  if (now == at) return stop;
  auto s = Walkthrough::sceneStep(lines_, now, stop);
  if (!s) s = sceneStepIn(lines_, now, stop);
  return s ? *s + 1 : stop;
}

// The last `scene NAME` or `open NAME` step of the lines before the step at `before`.
std::optional<std::size_t> sceneStepIn(const std::vector<std::string>& lines,
                                       const std::string& name, std::size_t before) {
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < std::min(before, lines.size()); ++i) {
    auto w = Walkthrough::words(lines[i]);
    if (w.size() == 2 && (w[0] == "scene" || w[0] == "open") && w[1] == name) last = i;
  }
  return last;
}

// Plays the rest of the walk. Where the toddler undid a step of this scene (a dialog opened
// again), the walk tries once more from where the scene began.
WalkResult Toddler::finish(std::size_t from, ToddlerResult& r) {
  Walkthrough rest = walker(true);
  WalkResult first = rest.runLines(lines_, from);
  if (first.ok || left()) return first;
  const auto begun = sceneStepIn(lines_, game_.world().sceneName(), first.line - 1);
  if (!begun) return first;
  r.played += ", the scene again from line " + std::to_string(*begun + 2);
  Walkthrough again = walker(true);
  WalkResult second = again.runLines(lines_, *begun + 1);
  if (second.ok) return second;
  r.played += " (there: line " + std::to_string(second.line) + ": " + second.error + ")";
  if (auto other = otherVisits(r, *begun)) return *other;
  if (auto other = takeBranch(r)) return *other;
  return first;
}

// Where the child took a scene's visits in another order (the square's shops), the walk plays
// from the latest visit of the scene the game is in whose first control is live now, up to its
// return to that scene, and again, until a visit plays on to the walk's end.
std::optional<WalkResult> Toddler::otherVisits(ToddlerResult& r, std::size_t begun) {
  std::set<std::size_t> tried{begun};
  for (std::size_t runs = 0; runs < lines_.size(); ++runs) {
    const std::string here = game_.world().sceneName();
    const auto visit = liveVisit(here, tried);
    if (!visit) return std::nullopt;
    tried.insert(*visit);
    r.played += ", its visit at line " + std::to_string(*visit + 2);
    const auto back = Walkthrough::sceneStep(lines_, here, *visit + 1);
    const WalkResult played =
        walker(true).runLines(lines_, *visit + 1, back ? *back + 1 : lines_.size());
    if (left() || (played.ok && !back)) return played;
    if (played.ok) tried.clear();
  }
  return std::nullopt;
}

// The last visit of the scene, not in `tried`, whose first control is live now.
std::optional<std::size_t> Toddler::liveVisit(const std::string& here,
                                              const std::set<std::size_t>& tried) {
  std::optional<std::size_t> live;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto w = Walkthrough::words(lines_[i]);
    if (w.size() != 2 || (w[0] != "scene" && w[0] != "open") || w[1] != here || tried.count(i))
      continue;
    for (std::size_t j = i + 1; j < lines_.size(); ++j) {
      const auto s = Walkthrough::words(lines_[j]);
      if (s.empty() || s[0] == "scene" || s[0] == "open") break;
      if (s.size() < 2 || (s[0] != "tap" && s[0] != "drag" && s[0] != "hold")) continue;
      if (!touch_.usedUp(s[1])) live = i;
      break;
    }
  }
  return live;
}

// The first walk of the `branch` lines that opens or awaits the scene the game is in plays on
// from there. Where it brings the scene back (the kitchen played again), this walk plays the
// scene again from its start; elsewhere, that walk finished the run.
std::optional<WalkResult> Toddler::takeBranch(ToddlerResult& r) {
  const std::string here = game_.world().sceneName();
  for (const std::string& line : lines_) {
    const auto w = Walkthrough::words(line);
    if (w.size() != 2 || w[0] != "branch") continue;
    const auto other = Walkthrough::readLines(folder / (w[1] + ".walk"));
    if (!other || !sceneStepIn(*other, here, other->size())) continue;
    r.played += ", then " + w[1];
    branched_ = true;
    Walkthrough branch = walker(true);
    const WalkResult taken = branch.runLines({"play " + w[1]});
    const auto at = sceneStepIn(lines_, here, lines_.size());
    if (!taken.ok || !at || game_.world().sceneName() != here) return taken;
    Walkthrough rest = walker(true);
    return rest.runLines(lines_, *at + 1);
  }
  return std::nullopt;
}

void Toddler::play(double seconds) {
  World& w = game_.world();
  changesAtPlay_ = changes_;
  const uint64_t end = w.frame() + static_cast<uint64_t>(seconds * 60);
  while (w.frame() < end && !sceneChanged() && !w.system().quitRequested()) act();
  releaseAll();
  rest(1);
  // Let carried items fly home before looking for them.
  for (int i = 0; i < 300 && !sceneChanged(); ++i) {
    bool moving = false;
    for (const Spot& s : liveSpots(true))
      moving = moving || w.tweening(s.object, World::TweenKind::move);
    if (!moving) break;
    game_.frame();
  }
}

void Toddler::act() {
  ++actions_;
  const int steps = 1 + pick(30);
  switch (pick(12)) {
    case 0:
    case 1:
    case 2: {
      auto spots = liveSpots(false);
      tapAt(spots.empty() ? anywhere() : spots[pick(static_cast<int>(spots.size()))].centre);
      break;
    }
    case 3:
    case 4:
      tapAt(anywhere());
      break;
    case 5: {
      const glm::vec2 p = somewhere();
      tapAt(p);
      tapAt(p);
      break;
    }
    case 6:
    case 7:
    case 8: {
      auto items = liveSpots(true);
      const glm::vec2 from =
          !items.empty() && pick(2) ? items[pick(int(items.size()))].centre : somewhere();
      dragFrom(from, pick(2) ? edge() : anywhere(), steps, 0);
      break;
    }
    case 9:
      twoFingers();
      break;
    case 10:
      rest(between(0.1, 1.5));
      break;
    default:
      dragFrom(somewhere(), somewhere(), 1 + pick(4) * 30, 0);  // a long press, or a slow slide
  }
}

void Toddler::note(const std::string& what, glm::vec2 a, glm::vec2 b) {
  std::string line =
      std::to_string(game_.world().frame()) + " " + what + " " + fixed(a.x) + " " + fixed(a.y);
  if (b.x >= 0) line += " to " + fixed(b.x) + " " + fixed(b.y);
  touches_.push_back(line);
}

void Toddler::press(glm::vec2 p, int finger) {
  touch_.down(p, finger);
  Object o = game_.world().pressedObject();
  if (o && carries(o) && std::find(carried_.begin(), carried_.end(), o) == carried_.end())
    carried_.push_back(o);
}

void Toddler::tapAt(glm::vec2 p) {
  note("tap", p);
  press(p);
  for (int i = pick(6); i > 0; --i) game_.frame();
  touch_.up();
}

void Toddler::dragFrom(glm::vec2 from, glm::vec2 to, int steps, int finger) {
  note("drag in " + std::to_string(steps) + " steps", from, to);
  press(from, finger);
  held_[finger] = true;
  for (int i = 1; i <= steps; ++i) touch_.move(from + (to - from) * (float(i) / steps), finger);
  touch_.up(finger);
  held_[finger] = false;
}

void Toddler::twoFingers() {
  const glm::vec2 a = somewhere(), b = somewhere();
  const glm::vec2 ta = pick(2) ? edge() : anywhere(), tb = anywhere();
  note("two fingers, first", a, ta);
  note("two fingers, second", b, tb);
  press(a, 0);
  press(b, 1);
  held_ = {true, true};
  const int steps = 1 + pick(20);
  for (int i = 1; i <= steps; ++i) {
    const float t = float(i) / steps;
    touch_.move(a + (ta - a) * t, 0);
    touch_.move(b + (tb - b) * t, 1);
  }
  const int first = pick(2);
  touch_.up(first);
  touch_.up(1 - first);
  held_ = {false, false};
}

void Toddler::rest(double seconds) {
  World& w = game_.world();
  for (int i = 0; i < seconds * 60 && !sceneChanged() && !w.system().quitRequested(); ++i)
    game_.frame();
}

void Toddler::releaseAll() {
  for (int f = 0; f < 2; ++f)
    if (held_[f]) touch_.up(f);
  held_ = {false, false};
}

// Items that the toddler took up, once they rest, lie in view where a press reaches them.
std::optional<std::string> Toddler::lostItem() {
  World& w = game_.world();
  glm::vec2 vmin, vmax;
  w.view(vmin, vmax);
  for (Object o : carried_) {
    glm::vec4 box;
    if (!o.alive() || !o.active() || !o.collider().enabled || !carries(o) ||
        !Toucher::screenBox(w, o, box))
      continue;
    const glm::vec2 c{(box.x + box.z) / 2, (box.y + box.w) / 2};
    const std::string where = " at (" + fixed(c.x) + ", " + fixed(c.y) + ")";
    // Resting on the edge, half of it shows and a press there reaches it.
    if (c.x < vmin.x - kEdge || c.x > vmax.x + kEdge || c.y < vmin.y - kEdge ||
        c.y > vmax.y + kEdge)
      return "item '" + o.name() + "' rests out of view" + where;
    auto hit = w.pick(c);
    if (!hit || !reaches(hit->object, o))
      return "item '" + o.name() + "' rests under '" + (hit ? hit->object.name() : "") + "'" +
             where;
  }
  return std::nullopt;
}

std::vector<Toddler::Spot> Toddler::liveSpots(bool itemsOnly) {
  World& w = game_.world();
  glm::vec2 vmin, vmax;
  w.view(vmin, vmax);
  std::vector<Spot> out;
  for (Object o : w.all(true)) {
    glm::vec4 b;
    if (!o.hasCollider() || !o.collider().enabled || (itemsOnly && !carries(o)) ||
        !Toucher::screenBox(w, o, b))
      continue;
    const glm::vec2 c{(b.x + b.z) / 2, (b.y + b.w) / 2};
    out.push_back({o, glm::clamp(c, vmin, vmax)});
  }
  return out;
}

glm::vec2 Toddler::anywhere() {
  const glm::vec2 s = game_.world().screen();
  return {between(0, s.x), between(0, s.y)};
}

// A point on the view's very edge or the screen's.
glm::vec2 Toddler::edge() {
  glm::vec2 lo, hi;
  game_.world().view(lo, hi);
  if (pick(2)) {
    lo = {0, 0};
    hi = game_.world().screen();
  }
  const glm::vec2 p{between(lo.x, hi.x), between(lo.y, hi.y)};
  switch (pick(4)) {
    case 0:
      return {lo.x, p.y};
    case 1:
      return {hi.x - 1, p.y};
    case 2:
      return {p.x, lo.y};
    default:
      return {p.x, hi.y - 1};
  }
}

glm::vec2 Toddler::somewhere() {
  auto spots = liveSpots(false);
  if (spots.empty() || pick(2)) return anywhere();
  return spots[pick(static_cast<int>(spots.size()))].centre;
}

GameOptions toddlerOptions(const GameOptions& base, uint32_t seed) {
  GameOptions o = base;
  o.seed = seed;
  o.adsOn = false;
  o.prefsFile.reset();
  return o;
}

std::unique_ptr<Game> freshGame(const GameOptions& o) {
  Game::forgetStatics();
  auto game = std::make_unique<Game>(o);
  game->world().system().opener = [](const std::string&) {};
  return game;
}

WalkResult walkAlone(const GameOptions& o, const std::vector<std::string>& lines,
                     Toddler::Road& road, const std::filesystem::path& folder) {
  auto game = freshGame(o);
  game->afterFrame = [&] { road.scenes.insert(game->world().sceneName()); };
  Walkthrough walk(*game);
  walk.hints = road.hints;
  walk.folder = folder;
  WalkResult r = walk.runLines(lines);
  road.finalScene = game->world().sceneName();
  if (r.ok) learnBranchHints(o, lines, road, folder);
  return r;
}

// The walks of the `branch` lines, each played alone, so that what the hints of the other roads
// ask for is known as well as this one's. Which steps wait for a hint is this walk's own.
void learnBranchHints(const GameOptions& o, const std::vector<std::string>& lines,
                      Toddler::Road& road, const std::filesystem::path& folder) {
  for (const std::string& line : lines) {
    const auto w = Walkthrough::words(line);
    if (w.size() != 2 || w[0] != "branch") continue;
    const auto branch = Walkthrough::readLines(folder / (w[1] + ".walk"));
    if (!branch) continue;
    auto game = freshGame(o);
    Walkthrough walk(*game);
    walk.folder = folder;
    walk.runLines(*branch);
    for (const auto& [hand, moves] : walk.hints->movesOf)
      road.hints->movesOf[hand].insert(moves.begin(), moves.end());
  }
}

ToddlerResult playToddler(const GameOptions& base, const std::filesystem::path& file,
                          uint32_t seed) {
  auto lines = Walkthrough::readLines(file);
  if (!lines) return {false, false, "cannot read " + file.string(), ""};
  const GameOptions o = toddlerOptions(base, seed);
  Toddler::Road road;
  if (auto alone = walkAlone(o, *lines, road, file.parent_path()); !alone.ok)
    return {false, false, "line " + std::to_string(alone.line) + ", walked alone: " + alone.error,
            ""};
  auto game = freshGame(o);
  Toddler toddler(*game, *lines, seed);
  toddler.folder = file.parent_path();
  return toddler.run(road);
}

}  // namespace sm
