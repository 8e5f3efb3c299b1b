/*
 * Reads the menu links from the settings; forgetting them replaces that part alone and keeps the
 * other settings.
 */
#include "shell/links.hpp"

#include "shell/settings.hpp"

namespace sm {

const Links& links(World&) {
  return settings().links;
}

void forgetLinks() {
  Settings s = settings();
  s.links = {};
  useSettings(std::move(s));
}

}  // namespace sm
