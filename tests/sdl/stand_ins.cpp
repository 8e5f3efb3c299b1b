// The platform calls that the SDL backend makes, for building it before the platform library.
#include <string>

#include "platform/assets/library.hpp"
#include "platform/input/input.hpp"

namespace sm {

AssetLibrary::AssetLibrary(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {}

std::filesystem::path AssetLibrary::pagePath(const std::string& sheet, int page) const {
  // Page 0 goes without a number in its file name: sheet "t" gives art/t.png for page 0 and
  // art/t-2.png for page 2.
  return dir_ / "art" / (page == 0 ? sheet + ".png" : sheet + "-" + std::to_string(page) + ".png");
}

std::filesystem::path AssetLibrary::clipPath(const ClipInfo& clip) const {
  return dir_ / "sounds" / (clip.name + ".ogg");
}

std::filesystem::path AssetLibrary::fontPath() const {
  return dir_ / "fonts" / "CherryBomb-Regular.otf";
}

// The touch, mouse and back key calls drop their arguments, so nothing sent through them changes
// the Input object.
void Input::fingerDown(int, glm::vec2) {}
void Input::fingerMove(int, glm::vec2) {}
void Input::fingerUp(int) {}
void Input::mouseMove(glm::vec2) {}
void Input::mouseButton(bool) {}
void Input::backKey(bool) {}
void Input::releaseAll() {}

}  // namespace sm
