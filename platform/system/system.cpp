#include "platform/system/system.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/system/log.hpp"

extern char** environ;

namespace sm {

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both of its ends, hence the -1: range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(gen_);
}

namespace {

// Accepts printable ASCII without spaces, quotes, backslashes or angle brackets; other characters
// must come percent-encoded.
bool plainText(const std::string& s) {
  for (unsigned char c : s)
    if (c <= ' ' || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`' || c >= 0x7f)
      return false;
  return true;
}

bool safeHttps(const std::string& url) {
  return url.rfind("https://", 0) == 0 && url.size() > 8 && plainText(url);
}

}  // namespace

bool System::openLink(const std::string& url) {
  std::string target;
  if (safeHttps(url)) {
    target = url;
  } else if (!pages_.empty() && url.rfind("pages/", 0) == 0) {
    // A page of our own: only a plain file name inside the pages folder.
    const std::string file = url.substr(6);
    const bool plain = !file.empty() && plainText(file) && file.find('/') == std::string::npos &&
                       file.find("..") == std::string::npos;
    std::error_code ec;
    const auto path = std::filesystem::weakly_canonical(pages_ / file, ec);
    // The folder is resolved as well, so a symbolic link in its own path does not make the two
    // sides differ.
    const auto folder = std::filesystem::weakly_canonical(pages_, ec);
    // Still inside the folder once links are followed.
    if (plain && !ec && path.parent_path() == folder && std::filesystem::is_regular_file(path))
      target = "file://" + path.string();
  }
  if (target.empty()) {
    if (log_) log_->line("link refused: " + url);
    return false;
  }
  if (log_) log_->line("opening link: " + target);
  opened_.push_back(target);
  if (opener) opener(target);
  return true;
}

void openInBrowser(const std::string& url) {
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) ==
      0)
    waitpid(pid, nullptr, WNOHANG);
}

}  // namespace sm
