/*
 * Draws lists into memory with SDL's software renderer and saves them as PNG files, singly or as a
 * sheet. ShotCamera builds a surface, a renderer on that surface and a painter on that renderer at
 * the first draw, and reuses all three until the picture size changes. ContactSheet owns shrunken
 * copies, so the surface that ShotCamera::draw returns can be added and then drawn over.
 */
#include "platform/sdl/shot.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sm {

ShotCamera::~ShotCamera() {
  // The painter was built on renderer_. Left to the member's own destruction it would go after
  // this body, when the renderer no longer exists.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* ShotCamera::draw(const DrawList& list) {
  // Rounds to the nearest pixel and keeps at least one, so an empty screen size still gives a
  // valid 1 by 1 surface.
  int w = std::max(1, int(std::lround(list.screen.x)));
  int h = std::max(1, int(std::lround(list.screen.y)));
  if (!surface_ || surface_->w != w || surface_->h != h) {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared so that a failed surface leaves it null for the test below, and no freed renderer is
    // destroyed a second time.
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);  // opaque
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("No picture: ") + SDL_GetError());
    painter_ = std::make_unique<SdlRenderer>(renderer_, assets_);
  }
  painter_->draw(list);
  // SDL may queue drawing commands; the flush puts them into the surface before the caller reads
  // its pixels.
  SDL_RenderFlush(renderer_);
  return surface_;
}

void ShotCamera::save(const DrawList& list, const std::filesystem::path& png) {
  SDL_Surface* s = draw(list);
  if (IMG_SavePNG(s, png.string().c_str()) != 0)
    throw std::runtime_error("Cannot write " + png.string() + ": " + IMG_GetError());
}

ContactSheet::~ContactSheet() {
  clear();
}

void ContactSheet::clear() {
  for (SDL_Surface* p : pictures_) SDL_FreeSurface(p);
  pictures_.clear();
}

void ContactSheet::add(SDL_Surface* picture) {
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(
      0, std::max(1, picture->w / 3), std::max(1, picture->h / 3), 32, SDL_PIXELFORMAT_RGB888);
  if (!small) throw std::runtime_error(std::string("No picture: ") + SDL_GetError());
  SDL_BlitScaled(picture, nullptr, small, nullptr);
  pictures_.push_back(small);
}

void ContactSheet::save(const std::filesystem::path& png) {
  if (pictures_.empty()) throw std::runtime_error("No pictures for " + png.string());
  constexpr int kPerRow = 4, kGap = 8;
  // The first picture sets the cell size for the whole sheet.
  const int w = pictures_.front()->w, h = pictures_.front()->h;
  const int n = static_cast<int>(pictures_.size());
  // Six pictures of 426 by 284 give 4 columns and (6 + 3) / 4 = 2 rows, so a sheet of 1744 by 592
  // with the gaps. Picture 5 then lands in column 1, row 1, at 442, 300.
  const int cols = std::min(n, kPerRow), rows = (n + kPerRow - 1) / kPerRow;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
      0, cols * (w + kGap) + kGap, rows * (h + kGap) + kGap, 32, SDL_PIXELFORMAT_RGB888);
  if (!sheet) throw std::runtime_error(std::string("No picture: ") + SDL_GetError());
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 0x5b, 0x2a, 0x55));
  for (int i = 0; i < n; ++i) {
    SDL_Rect at{kGap + (i % kPerRow) * (w + kGap), kGap + (i / kPerRow) * (h + kGap), w, h};
    SDL_BlitSurface(pictures_[static_cast<std::size_t>(i)], nullptr, sheet, &at);
  }
  // The result is held so that the sheet is freed whether or not the save worked.
  const int failed = IMG_SavePNG(sheet, png.string().c_str());
  SDL_FreeSurface(sheet);
  if (failed) throw std::runtime_error("Cannot write " + png.string() + ": " + IMG_GetError());
}

void shot(const DrawList& list, AssetLibrary& assets, const std::filesystem::path& png) {
  ShotCamera(assets).save(list, png);
}

}  // namespace sm
