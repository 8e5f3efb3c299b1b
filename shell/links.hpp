#pragma once
#include <string>
#include <vector>

namespace sm {

class World;

// The addresses the menus open, from the `links:` part of settings.yaml.
struct Links {
  std::string rate = "pages/rate.html";
  std::string more = "pages/more.html";
  std::string privacy = "pages/privacy.html";
  std::vector<std::string> games{"pages/games.html"};
};

// Read once from the game's data folder; what the file lacks keeps its default.
const Links& links(World& world);
// Forgets what was read, for tests.
void forgetLinks();

}  // namespace sm
