#include "platform/sdl/shot.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sm {

ShotCamera::~ShotCamera() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* ShotCamera::draw(const DrawList& list) {
  int w = std::max(1, int(std::lround(list.screen.x)));
  int h = std::max(1, int(std::lround(list.screen.y)));
  if (!surface_ || surface_->w != w || surface_->h != h) {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);  // opaque
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("No picture: ") + SDL_GetError());
    painter_ = std::make_unique<SdlRenderer>(renderer_, assets_);
  }
  painter_->draw(list);
  SDL_RenderFlush(renderer_);
  return surface_;
}

void ShotCamera::save(const DrawList& list, const std::filesystem::path& png) {
  SDL_Surface* s = draw(list);
  if (IMG_SavePNG(s, png.string().c_str()) != 0)
    throw std::runtime_error("Cannot write " + png.string() + ": " + IMG_GetError());
}

void shot(const DrawList& list, AssetLibrary& assets, const std::filesystem::path& png) {
  ShotCamera(assets).save(list, png);
}

}  // namespace sm
