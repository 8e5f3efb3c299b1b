/*
 * Finds the baked data directory and turns names into sprites, sounds and file paths. Sprite
 * sheets are parsed one by one on first request and the sound list once as a whole; both are then
 * kept in maps. The pointers handed out refer to entries of those maps, so they stay valid as more
 * is loaded, for as long as the library lives.
 */
#include "platform/assets/library.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sm {

AssetLibrary::AssetLibrary(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {}

const std::map<std::string, SpriteInfo>* AssetLibrary::sheet(const std::string& name) {
  auto it = sheets_.find(name);
  if (it != sheets_.end()) return it->second.get();
  std::ifstream in(dir_ / "art" / (name + ".atlas"));
  // A missing sheet is not remembered, so the next request tries the file again.
  if (!in) return nullptr;
  auto table = std::make_unique<std::map<std::string, SpriteInfo>>();
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    SpriteInfo s;
    std::string sprite;
    if (!(words >> sprite >> s.page >> s.px >> s.py >> s.pw >> s.ph >> s.pivot.x >> s.pivot.y >>
          s.size.x >> s.size.y))
      continue;
    s.sheet = name;
    s.name = name + "/" + sprite;
    (*table)[sprite] = s;
  }
  auto* raw = table.get();
  sheets_[name] = std::move(table);
  return raw;
}

SpriteRef AssetLibrary::sprite(const std::string& ref) {
  // Splits at the first slash: "tail/a" is sprite "a" of sheet "tail". A name without a slash
  // gives null.
  const std::size_t slash = ref.find('/');
  if (slash == std::string::npos) return nullptr;
  const auto* table = sheet(ref.substr(0, slash));
  if (!table) return nullptr;
  auto it = table->find(ref.substr(slash + 1));
  return it == table->end() ? nullptr : &it->second;
}

void AssetLibrary::readSounds() {
  // Set before reading, so a missing list is not tried again and every clip lookup then gives
  // null.
  soundsRead_ = true;
  std::ifstream in(dir_ / "sounds" / "sounds.list");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    ClipInfo c;
    std::string kind;
    if (!(words >> c.name >> kind >> c.duration)) continue;
    c.music = kind == "music";
    clips_[c.name] = c;
  }
}

ClipRef AssetLibrary::clip(const std::string& name) {
  if (!soundsRead_) readSounds();
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

std::filesystem::path AssetLibrary::pagePath(const std::string& sheet, int page) const {
  // Page 0 has no number: sheet "tail" gives "tail.png", and its page 2 gives "tail-2.png".
  return dir_ / "art" / (page == 0 ? sheet + ".png" : sheet + "-" + std::to_string(page) + ".png");
}

std::filesystem::path AssetLibrary::clipPath(const ClipInfo& c) const {
  return dir_ / "sounds" / (c.name + ".ogg");
}

std::filesystem::path AssetLibrary::fontPath() const {
  return dir_ / "fonts" / "CherryBomb-Regular.otf";
}

std::filesystem::path AssetLibrary::pagesDir() const {
  return dir_ / "pages";
}

std::filesystem::path findDataDir(const char* argv0) {
  namespace fs = std::filesystem;
  // A non-empty variable wins outright, without a check that the directory exists.
  if (const char* env = std::getenv("SPRINKLE_DATA"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  const fs::path here = exe.parent_path();
  // A candidate counts only if it contains "scenes"; if neither does, the path beside the
  // executable is returned anyway.
  for (const fs::path& p : {here / "data", here / "../share/sprinkle-meadow"})
    if (fs::exists(p / "scenes", ec)) return fs::weakly_canonical(p, ec);
  return here / "data";
}

}  // namespace sm
