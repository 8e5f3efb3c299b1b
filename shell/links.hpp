#pragma once
#include <string>
#include <vector>

namespace sm {

class World;

// The addresses the menus open, from the `links:` part of settings.yaml.
struct Links {
  std::string rate = "pages/rate.html";
  std::string rateFoodCourtTitle = "pages/rate_food_court.html";  // the food court's title
  std::string more = "pages/more.html";
  std::string privacy = "pages/privacy.html";
  std::vector<std::string> games{"pages/games.html"};
};

// As the settings file gives them; what it leaves out keeps its default.
const Links& links(World& world);
// Back to the defaults, for tests.
void forgetLinks();

}  // namespace sm
