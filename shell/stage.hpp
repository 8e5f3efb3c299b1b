#pragma once
// The words game scripts are written in: one line per thing that happens on screen. Each verb
// takes the object, or the name of an active one; a missing one ends the step with a fault.
#include <string>

#include "platform/scene/object.hpp"

namespace sm::stage {

// The active object of that exact name.
Object named(const std::string& name);

// What a verb acts on: an object, or the active object of that name.
class Thing {
 public:
  Thing(Object o) : object_(o) {}
  Thing(const std::string& name) : object_(named(name)) {}
  Thing(const char* name) : object_(named(name)) {}
  Object object() const { return object_; }

 private:
  Object object_;
};

void show(Thing t, bool on = true);  // its sprite appears (or goes)
void hide(Thing t);                  // its sprite goes
void sound(Thing t);                 // its sound, from the start
void silence(Thing t);               // its sound stops
void burst(Thing t);                 // its particles play
void calm(Thing t);                  // its particles stop
void setCollider(Thing t, bool on);  // it can be touched, and its zone felt, or not
void setButton(Thing t, bool on);    // its sprite button takes taps, or not
void setAnimator(Thing t, bool on);  // its animator runs, or stands still
// Moves and scales the background together (linear, local) so that its work area fills the view.
void zoom(Thing background, float x, float y, float scale, float time);

}  // namespace sm::stage
