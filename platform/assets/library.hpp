#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sm {

// One sprite of a baked atlas sheet.
struct SpriteInfo {
  std::string name;                    // "sheet/sprite"
  std::string sheet;                   // "sheet"
  int page = 0;                        // atlas page of the sheet
  int px = 0, py = 0, pw = 0, ph = 0;  // pixel rect in the page
  glm::vec2 pivot{0.5f};               // fraction of the rect from its top-left
  glm::vec2 size{1};                   // world units
};
using SpriteRef = const SpriteInfo*;

// One baked sound.
struct ClipInfo {
  std::string name;  // "click1", "music/menu"
  bool music = false;
  float duration = 0;
};
using ClipRef = const ClipInfo*;

// Reads the indexes that the asset baker writes: art/<sheet>.atlas and sounds/sounds.list.
// Sheets are read when first asked for, so a scene touches only the atlases it uses.
class AssetLibrary {
 public:
  explicit AssetLibrary(std::filesystem::path dataDir);

  const std::filesystem::path& dataDir() const { return dir_; }
  // nullptr when no such sprite or sheet.
  SpriteRef sprite(const std::string& ref);
  ClipRef clip(const std::string& name);
  // Image file of one atlas page.
  std::filesystem::path pagePath(const std::string& sheet, int page) const;
  std::filesystem::path clipPath(const ClipInfo& clip) const;
  std::filesystem::path fontPath() const;
  std::filesystem::path pagesDir() const;

 private:
  const std::map<std::string, SpriteInfo>* sheet(const std::string& name);
  void readSounds();

  std::filesystem::path dir_;
  std::map<std::string, std::unique_ptr<std::map<std::string, SpriteInfo>>> sheets_;
  std::map<std::string, ClipInfo> clips_;
  bool soundsRead_ = false;
};

// Where the baked data lives: $SPRINKLE_DATA, beside the executable, or installed.
std::filesystem::path findDataDir(const char* argv0);

}  // namespace sm
