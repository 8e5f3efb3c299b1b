#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/assets/library.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace sm {

// Draws lists as the window would, in software, with no display: for the pilot's pictures.
// Keeps its pages and texts between shots.
class ShotCamera {
 public:
  explicit ShotCamera(AssetLibrary& assets) : assets_(assets) {}
  ~ShotCamera();
  ShotCamera(const ShotCamera&) = delete;
  ShotCamera& operator=(const ShotCamera&) = delete;

  // The picture, list.screen in size; valid until the next call.
  SDL_Surface* draw(const DrawList& list);
  // Draws and writes a PNG; throws std::runtime_error when the file cannot be written.
  void save(const DrawList& list, const std::filesystem::path& png);

 private:
  AssetLibrary& assets_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> painter_;
};

// Many pictures side by side in one image, four to a row, in the order they came.
class ContactSheet {
 public:
  ContactSheet() = default;
  ~ContactSheet();
  ContactSheet(const ContactSheet&) = delete;
  ContactSheet& operator=(const ContactSheet&) = delete;
  void add(SDL_Surface* picture);  // copied at a third of its size
  std::size_t size() const { return pictures_.size(); }
  void clear();
  // Writes the sheet; throws std::runtime_error when it cannot.
  void save(const std::filesystem::path& png);

 private:
  std::vector<SDL_Surface*> pictures_;
};

// One picture of one list.
void shot(const DrawList& list, AssetLibrary& assets, const std::filesystem::path& png);

}  // namespace sm
