#pragma once
#include <SDL.h>

#include <memory>

#include "platform/assets/library.hpp"
#include "platform/render/draw_list.hpp"

namespace sm {

// Draws a list on an SDL renderer's current target: the margin pattern, the view's background,
// then every item in order. Atlas pages and texts are loaded when first drawn (the new pages of a
// picture decoded side by side) and let go once unused for a while.
//
// Where the renderer has custom blend modes, pages are premultiplied and masks are punched out
// on the graphics card. Elsewhere (the software renderer, so also shots) pages keep plain alpha
// and masks are applied on the CPU over the masked items' bounding box.
class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, AssetLibrary& assets);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void draw(const DrawList& list) override;

  // Whether this renderer blends premultiplied pixels and masks on the card.
  bool premultiplied() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sm
