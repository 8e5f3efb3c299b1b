#pragma once
#include <array>

// The shell's game state as the food court sees it: the number of the scene that the loading
// screen opens next, and the hub and kitchen markers.
namespace sm::foodcourt {

int& sceneNumber();
struct Markers {
  std::array<int, 5> next{};  // set by the hub's shop entries
  std::array<int, 5> home{};  // set by the kitchens' Next
};
Markers& markers();

}  // namespace sm::foodcourt
