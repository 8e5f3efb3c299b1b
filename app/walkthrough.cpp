#include "app/walkthrough.hpp"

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

WalkResult Walkthrough::run(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {false, 0, "cannot read " + file.string()};
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return runLines(lines);
}

WalkResult Walkthrough::runLines(const std::vector<std::string>& lines) {
  faults_ = game_.world().faults().size();
  unheld_ = game_.world().unheldEnters();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto w = words(lines[i]);
    if (w.empty()) continue;
    if (auto err = step(w)) return {false, static_cast<int>(i + 1), *err};
    if (auto err = checks()) return {false, static_cast<int>(i + 1), *err};
  }
  return {};
}

std::optional<std::string> Walkthrough::checks() {
  World& w = game_.world();
  if (w.faults().size() > faults_) return "fault: " + w.faults()[faults_].text();
  if (w.unheldEnters() > unheld_) return "a step played itself: an item met a drop zone untouched";
  return std::nullopt;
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
  } else if (verb == "tap" && need(1)) {
    if (auto why = touch_.waitFor(w[1], patience)) return why;
    touch_.tap(w[1]);
  } else if (verb == "drag" && need(2)) {
    if (auto why = touch_.waitFor(w[1], patience)) return why;
    touch_.drag(w[1], w[2]);
  } else if (verb == "hold" && need(3)) {
    if (auto why = touch_.waitFor(w[1], patience)) return why;
    touch_.drag(w[1], w[2], std::stod(w[3]));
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
  } else if (verb == "shot" && need(1)) {
    if (onShot) onShot(w[1]);
  } else {
    return "cannot read this step";
  }
  return std::nullopt;
}

}  // namespace sm
