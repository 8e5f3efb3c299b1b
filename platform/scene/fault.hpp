#pragma once
#include <stdexcept>
#include <string>

namespace sm {

// Thrown when a script reaches for an object or component that is not there. The hook or chain
// that reached for it ends at that step; the world records a fault naming scene, script, object.
struct Missing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One recorded fault.
struct Fault {
  std::string scene;
  std::string script;
  std::string object;
  std::string what;
  std::string text() const { return scene + ": " + script + " on '" + object + "': " + what; }
};

}  // namespace sm
