#pragma once
// The words game scripts are written in: one line per thing that happens on screen. Each finds
// its object by exact name among the active ones; a missing one ends the step with a fault.
#include <string>

#include "platform/scene/object.hpp"

namespace sm::stage {

Object named(const std::string& name);
void show(const std::string& name);  // its sprite appears
void hide(const std::string& name);  // its sprite goes
void play(const std::string& name);  // its sound, from the start
void particles(const std::string& name);
void touchable(const std::string& name, bool on);  // its collider
void button(const std::string& name, bool on);     // its sprite button
void animate(const std::string& name, bool on);    // its animator

}  // namespace sm::stage
