/*
 * Holds the shared scene number and markers as function-local statics, created on first use and
 * handed out by reference, so callers read and write the same objects.
 */
#include "games/foodcourt/hub_kitchens/shell_link.hpp"

namespace sm::foodcourt {

int& sceneNumber() {
  static int number = 0;
  return number;
}

Markers& markers() {
  static Markers m;
  return m;
}

}  // namespace sm::foodcourt
