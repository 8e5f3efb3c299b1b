/*
 * Turns a draw list into batched SDL geometry. `draw` measures the target, loads the pages it
 * lacks, paints the background, then walks the items in order, sending plain ones to `item` and
 * runs under masks to `masked`. Sprites and texts both end in `quad`, which gathers neighbours
 * that share a texture until `flush` submits them; so anything that changes the target, the clip
 * or a texture's blend mode has to flush first. The choice of premultiplied or plain alpha is made
 * once in the constructor and must agree across pages, texts, tints and blend modes.
 */
#include "platform/sdl/sdl_renderer.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace sm {
namespace {

// One deleter for three handle types; the pointer's type picks the overload.
struct Free {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Texture = std::unique_ptr<SDL_Texture, Free>;
using Surface = std::unique_ptr<SDL_Surface, Free>;
using Font = std::unique_ptr<TTF_Font, Free>;

constexpr SDL_Color kPlum{0x5b, 0x2a, 0x55, 0xe0};  // titles' rim, a little see-through
constexpr uint64_t kTextKeepFrames = 120;           // unused texts are dropped after this
constexpr uint64_t kPageKeepFrames = 600;           // and atlas pages, so a scene holds its own

Uint8 byte(float v) {
  // Rounds to nearest after clamping: 0.5 gives 127.5, stored as 128.
  return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// A null surface passes straight through and a failed conversion yields null, so callers test just
// the result.
Surface toArgb(Surface s) {
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  return Surface(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Multiplies colour by alpha, in place, on an ARGB8888 surface.
void premultiply(SDL_Surface* s) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface may pad them beyond w * 4.
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x], a = p >> 24;
      if (a == 255) continue;
      // Adding 127 rounds the division: a channel of 200 at alpha 128 gives (25600 + 127) / 255 =
      // 100.
      auto mul = [a](Uint32 c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | mul(p >> 16 & 255) << 16 | mul(p >> 8 & 255) << 8 | mul(p & 255);
    }
  }
  SDL_UnlockSurface(s);
}

// A page's pixels, ready for the card; safe on any thread.
Surface decodePage(const std::string& path, bool premul) {
  Surface px = toArgb(Surface(IMG_Load(path.c_str())));
  if (!px)
    SDL_Log("Missing atlas page %s: %s", path.c_str(), IMG_GetError());
  else if (premul)
    premultiply(px.get());
  return px;
}

// One page's work order and its result. The thread fills `px`, and the owner reads it after
// waiting for that thread.
struct Decoding {
  std::string path;
  bool premul = false;
  Surface px;
};

// On a thread of SDL's own, which lets go of what SDL keeps for the thread (its error text).
int decodeOnThread(void* job) {
  auto* d = static_cast<Decoding*>(job);
  d->px = decodePage(d->path, d->premul);
  return 0;
}

SDL_FPoint fp(glm::vec2 v) {
  return {v.x, v.y};
}

}  // namespace

struct SdlRenderer::Impl {
  struct Page {
    Texture tex;
    int w = 0, h = 0;
    uint64_t used = 0;
  };
  // Alpha is left out of the key, so a fading text keeps one texture and is dimmed when drawn.
  // Colour is part of it because it is rendered into the pixels.
  struct TextKey {
    std::string text;
    int size;
    Uint32 rgb;
    bool outline;
    bool operator<(const TextKey& o) const {
      return std::tie(text, size, rgb, outline) < std::tie(o.text, o.size, o.rgb, o.outline);
    }
  };
  struct TextTexture {
    Texture tex;
    int w = 0, h = 0;
    uint64_t used = 0;
  };
  using Masks = std::vector<const DrawItem*>;
  using PageKey = std::pair<std::string, int>;  // sheet, page

  Impl(SDL_Renderer* renderer, AssetLibrary& library);
  ~Impl();

  void draw(const DrawList& list);
  // Clears the view to the scene's colour and the margins to stripes; true when there are margins.
  bool background(const DrawList& list);
  void item(const DrawItem& item);
  void masked(const std::vector<DrawItem>& items, size_t from, size_t to, const Masks& masks);
  void maskedOnCard(const std::vector<DrawItem>& items, size_t from, size_t to, const Masks& masks);
  void maskedOnCpu(const std::vector<DrawItem>& items, size_t from, size_t to, const Masks& masks);
  // Queues the sprite's quad; false when its page is missing.
  bool sprite(const DrawItem& item, SDL_Color color);
  void text(const DrawItem& item);

  const Page* page(const SpriteInfo& s);
  void loadPages(const DrawList& list);
  Page& sendPage(const PageKey& key, Surface px);
  TextTexture* textTexture(const DrawItem& item);
  TTF_Font* font(int size);
  void quad(SDL_Texture* tex, const glm::vec2 (&pts)[4], const SDL_FPoint (&uv)[4], SDL_Color c);
  void flush();
  SDL_Color tint(const Color& c) const;
  SDL_Texture* ensureLayer(Texture& layer, SDL_TextureAccess access, SDL_BlendMode blend);

  // Borrowed, not owned: the textures kept here belong to it, so it must outlive this object.
  SDL_Renderer* r;
  AssetLibrary& assets;
  bool targets = false;  // can draw into textures
  bool premul = false;   // premultiplied pages, masks on the card
  SDL_BlendMode itemBlend = SDL_BLENDMODE_BLEND;
  // Stays invalid unless `premul` is set; just the card path for masks uses it.
  SDL_BlendMode punchBlend = SDL_BLENDMODE_INVALID;
  bool warnedNoMasks = false, warnedNoFont = false;

  glm::ivec2 out{0};
  // Target pixels per unit of the list's screen, set anew by each `draw`.
  glm::vec2 scale{1};
  // Counts draws and serves as the clock for dropping unused pages and texts.
  uint64_t frame = 0;

  std::map<PageKey, Page> pages;  // a page that failed keeps no texture
  std::map<int, Font> fonts;
  std::map<TextKey, TextTexture> texts;

  // The texture shared by the queued vertices, null when nothing is queued. It is a bare pointer,
  // so the texture must live until the next `flush`.
  SDL_Texture* batchTex = nullptr;
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;

  // Scratch textures as large as the target, reused between masked runs.
  Texture layer, upload;
  glm::ivec2 layerSize{0}, uploadSize{0};
  std::vector<Uint32> pixels, maskPixels;
};

SdlRenderer::Impl::Impl(SDL_Renderer* renderer, AssetLibrary& library)
    : r(renderer), assets(library) {
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) SDL_Log("No text: %s", TTF_GetError());
  targets = SDL_RenderTargetSupported(r);
  // Result = source + destination * (1 - source alpha), for colour that has already been
  // multiplied by its alpha.
  SDL_BlendMode pm = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Adds nothing of the source: the destination is scaled by (1 - mask alpha), so an opaque mask
  // pixel clears it and a half-opaque one halves it.
  SDL_BlendMode punch = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // A one-pixel texture asks the renderer whether it takes both modes. Render targets are required
  // as well, since punching masks needs a layer to draw into.
  Texture probe(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  premul = probe && targets && SDL_SetTextureBlendMode(probe.get(), pm) == 0 &&
           SDL_SetTextureBlendMode(probe.get(), punch) == 0;
  if (premul) {
    itemBlend = pm;
    punchBlend = punch;
  }
}

SdlRenderer::Impl::~Impl() {
  // Fonts must close before TTF_Quit; left to the member destructors, they would close after it.
  fonts.clear();
  TTF_Quit();
}

SDL_Color SdlRenderer::Impl::tint(const Color& c) const {
  // Premultiplied blending needs the tint's colour scaled too: white at alpha 0.5 becomes 128,
  // 128, 128, 128, where plain alpha gives 255, 255, 255, 128.
  float a = std::clamp(c.a, 0.f, 1.f), k = premul ? a : 1.f;
  return {byte(c.r * k), byte(c.g * k), byte(c.b * k), byte(a)};
}

void SdlRenderer::Impl::draw(const DrawList& list) {
  ++frame;
  // When drawing into a texture, its size counts and not the window's.
  if (SDL_Texture* target = SDL_GetRenderTarget(r))
    SDL_QueryTexture(target, nullptr, nullptr, &out.x, &out.y);
  else
    SDL_GetRendererOutputSize(r, &out.x, &out.y);
  scale = {list.screen.x > 0 ? out.x / list.screen.x : 1.f,
           list.screen.y > 0 ? out.y / list.screen.y : 1.f};
  loadPages(list);

  // Nothing parked beside the view shows in the margins.
  if (background(list)) {
    // Clip rectangles are whole pixels, so both edges are rounded and the size is taken from the
    // rounded edges.
    const glm::vec2 lo = glm::round(list.viewMin * scale), hi = glm::round(list.viewMax * scale);
    const SDL_Rect view{int(lo.x), int(lo.y), int(hi.x - lo.x), int(hi.y - lo.y)};
    SDL_RenderSetClipRect(r, &view);
  }

  // Masks are gathered before drawing starts, because one may stand later in the list than the
  // items it covers.
  Masks masks;
  for (const DrawItem& it : list.items)
    if (it.kind == DrawItem::Kind::mask && it.sprite) masks.push_back(&it);
  auto masksOf = [&](const DrawItem& it) {
    Masks m;
    if (it.maskable && it.kind != DrawItem::Kind::mask)
      for (const DrawItem* k : masks)
        if (it.order >= k->maskFrom && it.order <= k->maskTo) m.push_back(k);
    return m;
  };

  const auto& items = list.items;
  for (size_t i = 0; i < items.size();) {
    if (items[i].kind == DrawItem::Kind::mask) {
      ++i;
      continue;
    }
    Masks m = masks.empty() ? Masks{} : masksOf(items[i]);
    if (m.empty()) {
      item(items[i++]);
      continue;
    }
    // A run of items under the same masks shares one layer.
    size_t j = i + 1;
    // Mask items draw nothing themselves, so they don't break a run; an item with other masks, or
    // none, does. With one mask over orders 3 to 7, maskable neighbours of order 2, 3, 5 and 8
    // make one run of 3 and 5, and the outer two are drawn plainly.
    while (j < items.size() && (items[j].kind == DrawItem::Kind::mask || masksOf(items[j]) == m))
      ++j;
    masked(items, i, j, m);
    i = j;
  }
  // The last batch must go out while the clip still holds, and before the clean-up below can
  // destroy the texture it points to.
  flush();
  SDL_RenderSetClipRect(r, nullptr);

  if (frame % 60 == 0) {
    // Checked every 60 frames, so a text last used in frame 100 passes its limit at 220 and is
    // dropped at 240.
    std::erase_if(texts, [&](const auto& t) { return t.second.used + kTextKeepFrames < frame; });
    std::erase_if(pages, [&](const auto& p) { return p.second.used + kPageKeepFrames < frame; });
  }
}

bool SdlRenderer::Impl::background(const DrawList& list) {
  glm::vec3 bg = glm::clamp(glm::vec3(list.background), 0.f, 1.f);
  glm::vec2 lo = list.viewMin * scale, hi = list.viewMax * scale;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  // Gaps of up to half a pixel are taken for rounding and don't count as margins.
  bool margins = lo.x > 0.5f || lo.y > 0.5f || hi.x < out.x - 0.5f || hi.y < out.y - 0.5f;
  if (margins) {
    // Soft diagonal stripes, paler than the view's own colour.
    glm::vec3 base = glm::mix(bg, glm::vec3(1), 0.45f), stripe = base * 0.94f;
    SDL_SetRenderDrawColor(r, byte(base.r), byte(base.g), byte(base.b), 255);
    SDL_RenderClear(r);
    SDL_Color c{byte(stripe.r), byte(stripe.g), byte(stripe.b), 255};
    // A target 1080 high gets a stripe every 60 pixels, each 60 * 0.45 = 27 wide.
    float h = float(out.y), period = std::max(12.f, std::round(h / 18)), w = period * 0.45f;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    // A stripe leans right by the full height, from x at the bottom to x + h at the top. Starting
    // at -h makes the first one reach the top left corner.
    for (float x = -h; x < out.x; x += period) {
      int n = int(v.size());
      for (glm::vec2 p : {glm::vec2(x, h), {x + w, h}, {x + w + h, 0}, {x + h, 0}})
        v.push_back({fp(p), c, {0, 0}});
      idx.insert(idx.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
    }
    SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
  }
  SDL_SetRenderDrawColor(r, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  if (margins) {
    // The view is painted over the stripes, since a clear would wipe the margins as well.
    SDL_FRect view{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    SDL_RenderFillRectF(r, &view);
  } else {
    SDL_RenderClear(r);
  }
  return margins;
}

void SdlRenderer::Impl::item(const DrawItem& it) {
  if (it.kind == DrawItem::Kind::text)
    text(it);
  else if (it.kind == DrawItem::Kind::sprite && it.sprite)
    sprite(it, tint(it.color));
}

bool SdlRenderer::Impl::sprite(const DrawItem& it, SDL_Color color) {
  const Page* p = page(*it.sprite);
  // A failed page has zero width and height, so this check also guards the divisions below.
  if (!p || !p->tex) return false;
  const SpriteInfo& s = *it.sprite;
  // Texture coordinates are fractions of the page: a sprite at px 100, 50 wide, with u0 = 0.5 on a
  // page 1000 wide starts at 125 / 1000 = 0.125.
  float x0 = (s.px + it.u0 * s.pw) / p->w, x1 = (s.px + it.u1 * s.pw) / p->w;
  float y0 = (s.py + it.v0 * s.ph) / p->h, y1 = (s.py + it.v1 * s.ph) / p->h;
  glm::vec2 pts[4];
  for (int k = 0; k < 4; ++k) pts[k] = it.corners[k] * scale;
  quad(p->tex.get(), pts, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color);
  return true;
}

void SdlRenderer::Impl::text(const DrawItem& it) {
  TextTexture* t = textTexture(it);
  if (!t) return;
  // The item's corners give just the centre and the direction. The size comes from the rendered
  // texture, so letters aren't stretched to fit the quad.
  glm::vec2 c = (it.corners[0] + it.corners[1] + it.corners[2] + it.corners[3]) * 0.25f * scale;
  glm::vec2 x = (it.corners[1] - it.corners[0]) * scale;
  // Corners that coincide have no direction to normalise, so the text is laid level.
  x = glm::length(x) > 1e-4f ? glm::normalize(x) : glm::vec2(1, 0);
  glm::vec2 y(-x.y, x.x);
  glm::vec2 hx = x * (t->w * 0.5f), hy = y * (t->h * 0.5f);
  glm::vec2 pts[4] = {c - hx - hy, c + hx - hy, c + hx + hy, c - hx + hy};
  // The colour is already in the texture, so just alpha remains to be applied; premultiplied
  // pixels need it on the colour channels too.
  Uint8 a = byte(it.color.a), k = premul ? a : Uint8(255);
  quad(t->tex.get(), pts, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {k, k, k, a});
}

void SdlRenderer::Impl::masked(const std::vector<DrawItem>& items, size_t from, size_t to,
                               const Masks& masks) {
  // Whatever is queued lies beneath this run and must reach the current target before the layer
  // takes its place.
  flush();
  if (premul) {
    maskedOnCard(items, from, to, masks);
  } else if (targets) {
    maskedOnCpu(items, from, to, masks);
  } else {
    if (!warnedNoMasks) SDL_Log("This renderer cannot draw into textures: masks are ignored");
    warnedNoMasks = true;
    for (size_t i = from; i < to; ++i) item(items[i]);
  }
}

SDL_Texture* SdlRenderer::Impl::ensureLayer(Texture& tex, SDL_TextureAccess access,
                                            SDL_BlendMode blend) {
  // The sizes live outside the textures, so the address tells which one applies; the function
  // serves just `layer` and `upload`.
  glm::ivec2& size = &tex == &layer ? layerSize : uploadSize;
  // Also true after a failed creation, so the next masked run tries again.
  if (!tex || size != out) {
    tex.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, out.x, out.y));
    size = out;
    if (tex) SDL_SetTextureBlendMode(tex.get(), blend);
  }
  return tex.get();
}

// Draws the run into a clear layer, wipes its alpha where the masks cover it, and lays it on.
void SdlRenderer::Impl::maskedOnCard(const std::vector<DrawItem>& items, size_t from, size_t to,
                                     const Masks& masks) {
  SDL_Texture* prev = SDL_GetRenderTarget(r);
  SDL_Texture* l = ensureLayer(layer, SDL_TEXTUREACCESS_TARGET, itemBlend);
  if (!l || SDL_SetRenderTarget(r, l) != 0) {
    // Without a layer the run is drawn unmasked on the target that is still set.
    for (size_t i = from; i < to; ++i) item(items[i]);
    return;
  }
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  for (size_t i = from; i < to; ++i) item(items[i]);
  // Blend modes belong to the texture and are read when the geometry is submitted. A queued sprite
  // from the same page as a mask would otherwise be punched instead of drawn.
  flush();
  for (const DrawItem* m : masks) {
    const Page* p = page(*m->sprite);
    if (!p || !p->tex) continue;
    SDL_SetTextureBlendMode(p->tex.get(), punchBlend);
    sprite(*m, {255, 255, 255, 255});
    // Sent while the punch mode is set; the page then gets its usual mode back for the sprites
    // that follow.
    flush();
    SDL_SetTextureBlendMode(p->tex.get(), itemBlend);
  }
  SDL_SetRenderTarget(r, prev);
  SDL_RenderCopy(r, l, nullptr, nullptr);
}

// The same on the CPU, for renderers without custom blending: only over the run's bounding box.
void SdlRenderer::Impl::maskedOnCpu(const std::vector<DrawItem>& items, size_t from, size_t to,
                                    const Masks& masks) {
  // Starts inside out, so the first corner sets both ends; a run without area is caught by the
  // size check below.
  glm::vec2 lo(out), hi(0);
  for (size_t i = from; i < to; ++i) {
    if (items[i].kind == DrawItem::Kind::text) {
      lo = glm::vec2(0), hi = glm::vec2(out);  // text spills past its quad
      break;
    }
    for (const glm::vec2& c : items[i].corners) {
      lo = glm::min(lo, c * scale);
      hi = glm::max(hi, c * scale);
    }
  }
  // Rounded outwards and cut to the target: corners from x = 10.3 to 50.2 give x = 10 and a width
  // of 51 - 10 = 41.
  SDL_Rect box{std::max(0, int(std::floor(lo.x))), std::max(0, int(std::floor(lo.y))), 0, 0};
  box.w = std::min(out.x, int(std::ceil(hi.x))) - box.x;
  box.h = std::min(out.y, int(std::ceil(hi.y))) - box.y;
  if (box.w <= 0 || box.h <= 0) return;

  SDL_Texture* prev = SDL_GetRenderTarget(r);
  SDL_Texture* l = ensureLayer(layer, SDL_TEXTUREACCESS_TARGET, SDL_BLENDMODE_BLEND);
  SDL_Texture* up = ensureLayer(upload, SDL_TEXTUREACCESS_STREAMING, SDL_BLENDMODE_BLEND);
  if (!l || !up || SDL_SetRenderTarget(r, l) != 0) {
    for (size_t i = from; i < to; ++i) item(items[i]);
    return;
  }
  size_t n = size_t(box.w) * box.h;
  pixels.resize(n);
  maskPixels.resize(n);
  // Draws into the cleared layer and reads back just the box. The flush must come before the read,
  // or the queued quads would be missing from it.
  auto capture = [&](auto drawSome, std::vector<Uint32>& into) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    drawSome();
    flush();
    SDL_RenderReadPixels(r, &box, SDL_PIXELFORMAT_ARGB8888, into.data(), box.w * 4);
  };
  capture(
      [&] {
        for (size_t i = from; i < to; ++i) item(items[i]);
      },
      pixels);
  // The masks are drawn together with ordinary blending, so the alpha read back is their combined
  // cover, where overlaps add up without passing 255.
  capture(
      [&] {
        for (const DrawItem* m : masks) sprite(*m, {255, 255, 255, 255});
      },
      maskPixels);
  SDL_SetRenderTarget(r, prev);

  // Blending onto clear black left colours multiplied by alpha: undo that, then cut the alpha.
  for (size_t i = 0; i < n; ++i) {
    Uint32 p = pixels[i], a = p >> 24, m = maskPixels[i] >> 24;
    // Alpha 200 under mask alpha 51 leaves 200 * 204 / 255 = 160.
    Uint32 na = a * (255 - m) / 255;
    if (na == 0) {
      pixels[i] = 0;
      continue;
    }
    // Divides by the old alpha, not the cut one, as that is what the colour was multiplied by: 100
    // at alpha 200 gives (25500 + 100) / 200 = 128. `a` can't be zero here, since `na` would be
    // zero too.
    auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
    pixels[i] = na << 24 | un(p >> 16 & 255) << 16 | un(p >> 8 & 255) << 8 | un(p & 255);
  }
  // Parts of the texture outside the box may hold older runs, so just the box is updated and
  // copied.
  SDL_UpdateTexture(up, &box, pixels.data(), box.w * 4);
  SDL_RenderCopy(r, up, &box, &box);
}

const SdlRenderer::Impl::Page* SdlRenderer::Impl::page(const SpriteInfo& s) {
  PageKey key{s.sheet, s.page};
  auto found = pages.find(key);
  // References into the map stay valid as pages are added. A failed page is found here as well, so
  // it isn't decoded again while it keeps being drawn.
  Page& p = found != pages.end()
                ? found->second
                : sendPage(key, decodePage(assets.pagePath(s.sheet, s.page).string(), premul));
  p.used = frame;
  return &p;
}

// A new scene's pages are decoded side by side, so its first picture waits for the largest only.
void SdlRenderer::Impl::loadPages(const DrawList& list) {
  std::vector<PageKey> missing;
  for (const DrawItem& it : list.items) {
    if (!it.sprite || it.kind == DrawItem::Kind::text) continue;
    PageKey key{it.sprite->sheet, it.sprite->page};
    if (!pages.contains(key) && std::find(missing.begin(), missing.end(), key) == missing.end())
      missing.push_back(key);
  }
  // A single missing page gains nothing from a thread and is left for `page` to load when drawn.
  if (missing.size() < 2) return;
  // Sized once and not grown afterwards, because the threads hold pointers to its elements.
  std::vector<Decoding> jobs(missing.size());
  std::vector<SDL_Thread*> threads;
  threads.reserve(missing.size());
  for (size_t i = 0; i < missing.size(); ++i) {
    jobs[i].path = assets.pagePath(missing[i].first, missing[i].second).string();
    jobs[i].premul = premul;
    threads.push_back(SDL_CreateThread(decodeOnThread, "page", &jobs[i]));
  }
  for (size_t i = 0; i < missing.size(); ++i) {
    // A thread that couldn't be started leaves null, and its page is decoded here instead.
    if (threads[i])
      SDL_WaitThread(threads[i], nullptr);
    else
      decodeOnThread(&jobs[i]);
    // Textures are made on the drawing thread, after the wait; the workers touch just their own
    // surfaces.
    sendPage(missing[i], std::move(jobs[i].px));
  }
}

// Keeps the page, with no texture when it is missing or too large for the card.
SdlRenderer::Impl::Page& SdlRenderer::Impl::sendPage(const PageKey& key, Surface px) {
  Page& p = pages[key];
  p.used = frame;
  if (!px) return p;
  p.tex.reset(SDL_CreateTextureFromSurface(r, px.get()));
  if (!p.tex) {
    SDL_Log("Atlas page %s %d does not fit on the card: %s", key.first.c_str(), key.second,
            SDL_GetError());
    return p;
  }
  p.w = px->w;
  p.h = px->h;
  SDL_SetTextureBlendMode(p.tex.get(), itemBlend);
  SDL_SetTextureScaleMode(p.tex.get(), SDL_ScaleModeLinear);
  return p;
}

TTF_Font* SdlRenderer::Impl::font(int size) {
  // Each pixel size opens its own font, which stays open until the renderer goes. Failures aren't
  // kept, so opening is tried again, but logged once.
  if (auto found = fonts.find(size); found != fonts.end()) return found->second.get();
  Font f(TTF_OpenFont(assets.fontPath().string().c_str(), size));
  if (!f) {
    if (!warnedNoFont) SDL_Log("No font %s: %s", assets.fontPath().c_str(), TTF_GetError());
    warnedNoFont = true;
    return nullptr;
  }
  return (fonts[size] = std::move(f)).get();
}

SdlRenderer::Impl::TextTexture* SdlRenderer::Impl::textTexture(const DrawItem& it) {
  if (it.text.empty()) return nullptr;
  // Texts are rendered at the size they will have on the target: a height of 24 at scale 1.5 gives
  // 36. Tiny ones are held at 4.
  int size = std::max(4, int(std::lround(it.textHeight * scale.y)));
  Uint32 rgb = Uint32(byte(it.color.r)) << 16 | Uint32(byte(it.color.g)) << 8 | byte(it.color.b);
  TextKey key{it.text, size, rgb, it.outline};
  if (auto found = texts.find(key); found != texts.end()) {
    found->second.used = frame;
    return &found->second;
  }
  TTF_Font* f = font(size);
  if (!f) return nullptr;
  SDL_Color fill{byte(it.color.r), byte(it.color.g), byte(it.color.b), 255};
  Surface s(TTF_RenderUTF8_Blended(f, it.text.c_str(), fill));
  if (s && it.outline) {
    int rim = std::max(1, size / 16);
    // The outline is a setting on the shared font, so it is put back to 0 straight after, or later
    // texts of this size would come out fattened.
    TTF_SetFontOutline(f, rim);
    Surface outline(TTF_RenderUTF8_Blended(f, it.text.c_str(), kPlum));
    TTF_SetFontOutline(f, 0);
    if (outline) {
      SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
      // The outlined surface is larger by the rim on each side, so the fill is shifted by that
      // much to sit in its middle. Size 36 has a rim of 36 / 16 = 2.
      SDL_Rect at{rim, rim, s->w, s->h};
      SDL_BlitSurface(s.get(), nullptr, outline.get(), &at);
      s = std::move(outline);
    }
  }
  s = toArgb(std::move(s));
  if (!s) return nullptr;
  // Done after the fill is laid on the rim, because that blit blends with plain alpha.
  if (premul) premultiply(s.get());
  Texture tex(SDL_CreateTextureFromSurface(r, s.get()));
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex.get(), itemBlend);
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  TextTexture& t = texts[key];
  t = {std::move(tex), s->w, s->h, frame};
  return &t;
}

void SdlRenderer::Impl::quad(SDL_Texture* tex, const glm::vec2 (&pts)[4], const SDL_FPoint (&uv)[4],
                             SDL_Color c) {
  // A change of texture ends the batch, which keeps the items in list order on the target.
  if (tex != batchTex) flush();
  batchTex = tex;
  int n = int(verts.size());
  for (int k = 0; k < 4; ++k) verts.push_back({fp(pts[k]), c, uv[k]});
  // Two triangles per quad, numbered from its first vertex: the second quad gets 4, 5, 6 and 4, 6,
  // 7.
  indices.insert(indices.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
}

void SdlRenderer::Impl::flush() {
  if (!verts.empty())
    SDL_RenderGeometry(r, batchTex, verts.data(), int(verts.size()), indices.data(),
                       int(indices.size()));
  verts.clear();
  indices.clear();
  batchTex = nullptr;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AssetLibrary& assets)
    : impl_(std::make_unique<Impl>(renderer, assets)) {}
// Defined here, where `Impl` is complete, as the unique_ptr needs that to delete it.
SdlRenderer::~SdlRenderer() = default;
void SdlRenderer::draw(const DrawList& list) {
  impl_->draw(list);
}
bool SdlRenderer::premultiplied() const {
  return impl_->premul;
}

}  // namespace sm
