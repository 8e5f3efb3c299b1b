#include "app/walkthrough.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sm {

std::vector<std::string> Walkthrough::words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '#') break;
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::string w;
    if (line[i] == '"') {
      const std::size_t end = line.find('"', i + 1);
      w = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? line.size() : end + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
    }
    out.push_back(w);
  }
  return out;
}

std::optional<std::vector<std::string>> Walkthrough::readLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

WalkResult Walkthrough::run(const std::filesystem::path& file) {
  auto lines = readLines(file);
  if (!lines) return {false, 0, "cannot read " + file.string()};
  folder = file.parent_path();
  return runLines(*lines);
}

std::optional<std::size_t> Walkthrough::sceneStep(const std::vector<std::string>& lines,
                                                  const std::string& name, std::size_t from,
                                                  std::size_t end) {
  for (std::size_t i = from; i < std::min(end, lines.size()); ++i) {
    auto w = words(lines[i]);
    if (w.size() == 2 && w[0] == "scene" && w[1] == name) return i;
  }
  return std::nullopt;
}

WalkResult Walkthrough::runLines(const std::vector<std::string>& lines, std::size_t from,
                                 std::size_t end) {
  faults_ = game_.world().faults().size();
  unheld_ = game_.world().unheldEnters();
  for (std::size_t i = from; i < std::min(end, lines.size()); ++i) {
    auto w = words(lines[i]);
    if (w.empty()) continue;
    line_ = static_cast<int>(i + 1);
    auto err = step(w);
    if (err && resuming && w[0] == "scene") {
      // The game ran ahead of the walk: carry on from the step that waits for where it is.
      if (auto ahead = sceneStep(lines, game_.world().sceneName(), i + 1, end)) {
        passedBy.push_back(line_);
        i = *ahead;
        err.reset();
      }
    }
    if (err) return {false, static_cast<int>(i + 1), *err};
    if (auto bad = checks()) return {false, static_cast<int>(i + 1), *bad};
  }
  return {};
}

// Plays another walk from the step after the one that opens or awaits the scene the game is in
// now; from its first step before any scene.
std::optional<std::string> Walkthrough::play(const std::string& walk) {
  const auto lines = readLines(folder / (walk + ".walk"));
  if (!lines) return "no walk '" + walk + "'";
  const std::string here = game_.world().sceneName();
  std::size_t from = 0;
  if (!here.empty()) {
    while (from < lines->size()) {
      const auto w = words((*lines)[from++]);
      if (w.size() == 2 && (w[0] == "scene" || w[0] == "open") && w[1] == here) break;
      if (from == lines->size()) return walk + " never comes to '" + here + "'";
    }
  }
  const int line = line_;
  const WalkResult r = runLines(*lines, from);
  line_ = line;
  if (!r.ok) return walk + ".walk:" + std::to_string(r.line) + ": " + r.error;
  return std::nullopt;
}

// Waits for a control to be tappable. Resuming, one that is used up or went with its scene is
// passed by instead.
std::optional<std::string> Walkthrough::reach(const std::string& name, bool& passed) {
  passed = false;
  if (!resuming) return touch_.waitFor(name, patience);
  const std::string scene = game_.world().sceneName();
  for (int i = 0; i <= patience * 60; ++i) {
    if (!touch_.blocked(name)) return std::nullopt;
    if (game_.world().sceneName() != scene) break;
    game_.frame();
  }
  auto why = touch_.blocked(name);
  if (why && (game_.world().sceneName() != scene || touch_.usedUp(name))) {
    passed = true;
    passedBy.push_back(line_);
    return std::nullopt;
  }
  return why;
}

std::optional<std::string> Walkthrough::checks() {
  World& w = game_.world();
  if (w.faults().size() > faults_) return "fault: " + w.faults()[faults_].text();
  if (w.unheldEnters() > unheld_) return "a step played itself: an item met a drop zone untouched";
  return std::nullopt;
}

// A tap, drag or hold: waits for its control, checks the hints at its turn, then touches.
std::optional<std::string> Walkthrough::take(const std::vector<std::string>& w) {
  bool passed = false;
  if (auto why = reach(w[1], passed)) return why;
  if (passed) return std::nullopt;
  if (auto wrong = hintAtTurn(w)) return wrong;
  if (w[0] == "tap")
    touch_.tap(w[1]);
  else
    touch_.drag(w[1], w[2], w[0] == "hold" ? std::stod(w[3]) : 0);
  return std::nullopt;
}

// Resuming, a step that had a hint waits for the hint of an open move; then every hint showing
// must ask for an open move.
std::optional<std::string> Walkthrough::hintAtTurn(const std::vector<std::string>& w) {
  const Move move{w[1], w[0] == "tap" ? "" : w[2]};
  std::string line;
  for (const std::string& word : w) line += (line.empty() ? "" : " ") + word;
  if (resuming && watch_.hinted(line, *hints)) {
    int frames = 0;
    while (hintsShowing(game_.world()).empty() && frames++ < restForHint * 60) game_.frame();
    if (auto err = checks()) return err;
    if (hintsShowing(game_.world()).empty()) return "rests with no hint for '" + line + "'";
  }
  // What the hints ask for is learnt where the walk plays alone, not where a child played first.
  return watch_.atTurn(move, line, *hints, !resuming);
}

std::optional<std::string> Walkthrough::step(const std::vector<std::string>& w) {
  const std::string& verb = w[0];
  auto need = [&](std::size_t n) { return w.size() == n + 1; };
  World& world = game_.world();
  if (verb == "start" && need(0)) {
    game_.start();
  } else if (verb == "open" && need(1)) {
    game_.open(w[1]);
  } else if (verb == "scene" && need(1)) {
    for (int i = 0; i < patience * 60 && world.sceneName() != w[1]; ++i) {
      game_.frame();
      if (auto err = checks()) return err;
    }
    if (world.sceneName() != w[1])
      return "still in '" + world.sceneName() + "', not '" + w[1] + "'";
  } else if ((verb == "tap" && need(1)) || (verb == "drag" && need(2)) ||
             (verb == "hold" && need(3))) {
    return take(w);
  } else if (verb == "wait" && need(1)) {
    const int frames = static_cast<int>(std::lround(std::stod(w[1]) * 60));
    for (int i = 0; i < frames; ++i) {
      game_.frame();
      if (auto err = checks()) return err;
    }
  } else if (verb == "prefs" && need(2)) {
    world.prefs().setInt(w[1], std::stoi(w[2]));
  } else if (verb == "back" && need(0)) {
    world.input().backKey(true);
    game_.frame();
    world.input().backKey(false);
    game_.frame();
  } else if (verb == "play" && need(1)) {
    return play(w[1]);
  } else if (verb == "branch" && need(1)) {
    // read by the toddler
  } else if (verb == "shot" && need(1)) {
    if (onShot) onShot(w[1]);
  } else {
    return "cannot read this step";
  }
  return std::nullopt;
}

}  // namespace sm
