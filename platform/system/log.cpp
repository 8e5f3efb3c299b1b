/*
 * Stores recent messages for contains to search and prints to stderr, from line only when verbose
 * and from warn on each call.
 */
#include "platform/system/log.hpp"

#include <cstdio>

namespace sm {

void Log::line(const std::string& text) {
  lines_.push_back(text);
  // Each call adds one entry, so dropping one holds the limit.
  if (lines_.size() > kKept) lines_.pop_front();
  if (verbose_) std::fprintf(stderr, "%s\n", text.c_str());
}

void Log::warn(const std::string& text) {
  lines_.push_back(text);
  if (lines_.size() > kKept) lines_.pop_front();
  std::fprintf(stderr, "sprinkle-meadow: %s\n", text.c_str());
}

bool Log::contains(const std::string& text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace sm
