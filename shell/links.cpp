#include "shell/links.hpp"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <optional>

#include "platform/scene/world.hpp"

namespace sm {
namespace {

std::optional<Links> known;

void readText(const YAML::Node& n, std::string& into) {
  if (n && n.IsScalar()) into = n.as<std::string>();
}

Links read(World& world) {
  Links l;
  const auto file = world.assets().dataDir() / "settings.yaml";
  if (!std::filesystem::exists(file)) return l;
  try {
    const YAML::Node root = YAML::LoadFile(file.string());
    const YAML::Node n = root["links"];
    if (!n || !n.IsMap()) return l;
    readText(n["rate"], l.rate);
    readText(n["more"], l.more);
    readText(n["privacy"], l.privacy);
    if (n["games"] && n["games"].IsSequence()) l.games = n["games"].as<std::vector<std::string>>();
  } catch (const YAML::Exception& e) {
    world.log().warn(std::string("settings: ") + e.what());
  }
  return l;
}

}  // namespace

const Links& links(World& world) {
  if (!known) known = read(world);
  return *known;
}

void forgetLinks() {
  known.reset();
}

}  // namespace sm
