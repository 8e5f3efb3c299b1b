/*
 * Builds the test data on disk and offers helpers to place sprites and read back pixels.
 * `TestData` makes a temporary folder, points an `AssetLibrary` at it and writes two small picture
 * pages where that library looks for them; its destructor removes the folder. The other helpers
 * work on the four corners of a `DrawItem`, and they rely on the corner order that `quad` sets.
 */
#include "fixtures.hpp"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <stdexcept>

namespace sm::sdltest {
namespace fs = std::filesystem;
namespace {

// `mkdtemp` creates the folder and writes its real name over the X's, so it needs a buffer it may
// change.
fs::path freshDir() {
  std::string tmpl = (fs::temp_directory_path() / "sdl_test_XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
  return tmpl;
}

SpriteInfo sprite(const char* name, int page) {
  SpriteInfo s;
  s.name = std::string("toys/") + name;
  s.sheet = "toys";
  s.page = page;
  // The sprite covers its page whole, as the pages are 32 x 32 too.
  s.pw = s.ph = 32;
  return s;
}

// Writes a 32 x 32 page coloured by `paint(x, y)`.
template <class Paint>
void writePage(const AssetLibrary& assets, int page, Paint paint) {
  fs::path path = assets.pagePath("toys", page);
  fs::create_directories(path.parent_path());
  // RGBA32 means the bytes lie as red, green, blue, alpha on any machine, which the writes below
  // count on. Rows are found by `pitch`, since a row may be padded.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const SDL_Color c = paint(x, y);
      auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
    }
  IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
}

}  // namespace

// `assets` is built from `dir`, so `dir` must stay declared first. Page 2, which `lost` names, is
// never written.
TestData::TestData()
    : dir(freshDir()),
      assets(dir),
      quarters(sprite("quarters", 0)),
      disc(sprite("disc", 1)),
      lost(sprite("lost", 2)) {
  writePage(assets, 0, [](int x, int y) {
    return y < 16 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kYellow);
  });
  // 15.5 is the middle of pixels 0 to 31, and a radius of 14 leaves a clear rim.
  writePage(assets, 1, [](int x, int y) {
    return std::hypot(x - 15.5, y - 15.5) < 14 ? SDL_Color{255, 255, 255, 255} : SDL_Color{};
  });
#ifdef SDL_TEST_FONT
  fs::create_directories(assets.fontPath().parent_path());
  fs::copy_file(SDL_TEST_FONT, assets.fontPath());
  hasFont = true;
#endif
}

TestData::~TestData() {
  // With an error code `remove_all` reports a failure there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

bool TestData::tone(const std::string& name, float seconds) {
  ClipInfo clip{.name = name};
  fs::path out = assets.clipPath(clip);
  fs::create_directories(out.parent_path());
  std::string cmd = "sox -q -n -r 22050 -c 1 '" + out.string() + "' synth " +
                    std::to_string(seconds) + " sine 440 vol 0.3 2>/dev/null";
  // Both checks must hold: a missing or failing sox gives a non-zero status, and the file must
  // really be there.
  return std::system(cmd.c_str()) == 0 && fs::exists(out);
}

DrawItem quad(SpriteRef sprite, glm::vec2 a, glm::vec2 b, int order) {
  DrawItem it;
  it.sprite = sprite;
  // The corners go round from top left: top right, bottom right, bottom left.
  it.corners[0] = a, it.corners[1] = {b.x, a.y}, it.corners[2] = b, it.corners[3] = {a.x, b.y};
  it.order = order;
  return it;
}

void turn(DrawItem& it, float degrees) {
  glm::vec2 c = (it.corners[0] + it.corners[2]) * 0.5f;
  // With y pointing down, this turns clockwise: at 90 degrees an offset of (1, 0) becomes (0, 1),
  // from right to below.
  float r = glm::radians(degrees), cs = std::cos(r), sn = std::sin(r);
  for (glm::vec2& p : it.corners) {
    glm::vec2 d = p - c;
    p = c + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
  }
}

// Goes `u` along the top and bottom edges, then `v` between those points, so it also fits turned
// and tilted shapes.
glm::vec2 at(const DrawItem& it, float u, float v) {
  glm::vec2 top = glm::mix(it.corners[0], it.corners[1], u);
  glm::vec2 bottom = glm::mix(it.corners[3], it.corners[2], u);
  return glm::mix(top, bottom, v);
}

// A point off the surface reads as raw value 0 instead of touching memory outside it.
SDL_Color pixel(SDL_Surface* s, glm::vec2 p) {
  int x = int(p.x), y = int(p.y);
  Uint32 v = 0;
  SDL_LockSurface(s);
  if (x >= 0 && y >= 0 && x < s->w && y < s->h)
    std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
  SDL_UnlockSurface(s);
  SDL_Color c;
  SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// Alpha is left out, so colours that differ only in opacity count as near.
bool near(SDL_Color a, SDL_Color b, int tol) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string str(SDL_Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

}  // namespace sm::sdltest
