#pragma once
// A carried thing stays where a child can see it and take it again.
#include "platform/scene/object.hpp"

namespace sm {

enum class InView {
  stopsAtEdge,  // while carried, it stops at the view's edge, whole and out of the banner corners
  slidesBack,   // let go past the edge, it slides back until the whole of it shows, at its depth
  slidesClear,  // ... and also off the face of a button that it hides
};

// For an item with the shell's drag.
void keepInView(Object item, InView how);

}  // namespace sm
