/*
 * Decides whether a hint hand may show: a control with a GlintButton is open while that is
 * enabled, any other while its collider is on and it has a Drag.
 */
#include "games/popcorn/making/popcorn_script.hpp"

#include "shell/drag.hpp"
#include "shell/glint_button.hpp"
#include "shell/stage.hpp"

namespace sm::popcorn {

void PopcornScript::hintFor(const std::string& hand, const std::string& control) const {
  if (open(find(control))) stage::show(hand);
}

bool PopcornScript::open(Object control) {
  if (const auto* button = control.findScript<GlintButton>()) return button->enabled();
  return control.collider().enabled && control.findScript<Drag>();
}

}  // namespace sm::popcorn
