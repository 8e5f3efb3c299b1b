#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "fixtures.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/shot.hpp"

namespace sm {
namespace {
using namespace sdltest;

constexpr Color kMint{0.44f, 0.86f, 0.72f, 1};
constexpr SDL_Color kMintPx{112, 219, 184, 255};

SDL_Color times(SDL_Color c, float k) {
  return {Uint8(c.r * k + 0.5f), Uint8(c.g * k + 0.5f), Uint8(c.b * k + 0.5f), 255};
}
SDL_Color mix(SDL_Color a, SDL_Color b, float t) {
  auto m = [t](int x, int y) { return Uint8(x + (y - x) * t + 0.5f); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// A 240 x 120 screen with the view in its middle 160 pixels: sprites plain, faded, cut, turned
// and tilted along the top; below, a dark glassy cake with a bite out of it over a table. The bite
// comes from a second page, and one sprite in the corner from a page that is missing.
struct Scene {
  explicit Scene(TestData& data) {
    list.screen = {240, 120};
    list.viewMin = {40, 0};
    list.viewMax = {200, 120};
    list.background = kMint;
    SpriteRef q = &data.quarters;
    plain = add(quad(q, {50, 10}, {90, 50}, 1));
    faded = add(quad(q, {50, 60}, {90, 100}, 1));
    list.items[faded].color = {1, 1, 1, 0.5f};
    cut = add(quad(q, {95, 10}, {115, 50}, 1));
    list.items[cut].u1 = 0.5f;
    DrawItem t = quad(q, {122, 12}, {158, 48}, 2);
    turn(t, 30);
    turned = add(t);
    DrawItem f = quad(q, {165, 10}, {195, 50}, 2);
    f.corners[1].y = 18, f.corners[2].y = 42;  // the right edge leans away
    tilted = add(f);

    table = add(quad(q, {112, 70}, {128, 86}, 5));
    cake = add(quad(q, {100, 60}, {160, 110}, 10));
    list.items[cake].maskable = true;
    list.items[cake].color = {0.4f, 0.4f, 0.4f, 0.5f};  // half see-through, layered or not
    DrawItem bite = quad(&data.disc, {110, 65}, {140, 95}, 11);
    bite.kind = DrawItem::Kind::mask;
    bite.maskFrom = 5, bite.maskTo = 15;
    add(bite);
    cherry = add(quad(q, {126, 66}, {140, 80}, 20));
    list.items[cherry].maskable = true;
    parked = add(quad(q, {190, 50}, {236, 66}, 1));  // mostly beside the view, in the margin
    add(quad(&data.lost, {42, 2}, {49, 9}, 1));
  }
  size_t add(const DrawItem& it) {
    list.items.push_back(it);
    return list.items.size() - 1;
  }
  const DrawItem& operator[](size_t i) const { return list.items[i]; }

  DrawList list;
  size_t plain, faded, cut, turned, tilted, table, cake, cherry, parked;
};

#define EXPECT_PIXEL(surface, point, colour, tol)                                                 \
  do {                                                                                            \
    SDL_Color got_ = pixel(surface, point);                                                       \
    EXPECT_TRUE(near(got_, colour, tol))                                                          \
        << "at " << (point).x << "," << (point).y << ": " << str(got_) << " not " << str(colour); \
  } while (0)

// What the scene must look like, in the window and in a shot alike.
void expectScene(SDL_Surface* s, const Scene& sc, int tol) {
  // The view's own colour, under the sprite whose page is missing too, and a margin of two pale
  // shades of it that nothing parked covers.
  EXPECT_PIXEL(s, glm::vec2(45, 5), kMintPx, tol);
  EXPECT_PIXEL(s, glm::vec2(195, 60), kBlue, tol);
  for (int x0 : {0, 200}) {
    std::vector<SDL_Color> seen;
    for (int x = x0; x < x0 + 40; ++x) {
      SDL_Color c = pixel(s, {x, 60});
      EXPECT_TRUE(c.r >= kMintPx.r && c.g >= kMintPx.g && c.b >= kMintPx.b) << str(c);
      EXPECT_FALSE(near(c, kMintPx, 4)) << str(c);
      if (std::none_of(seen.begin(), seen.end(), [&](SDL_Color k) { return near(k, c, 2); }))
        seen.push_back(c);
    }
    EXPECT_GE(seen.size(), 2u) << "the margin is flat";
  }

  // Quarters in place, the right way round, whatever the quad's shape.
  for (size_t i : {sc.plain, sc.turned, sc.tilted}) {
    EXPECT_PIXEL(s, at(sc[i], 0.25f, 0.25f), kRed, tol);
    EXPECT_PIXEL(s, at(sc[i], 0.75f, 0.25f), kGreen, tol);
    EXPECT_PIXEL(s, at(sc[i], 0.25f, 0.75f), kBlue, tol);
    EXPECT_PIXEL(s, at(sc[i], 0.75f, 0.75f), kYellow, tol);
  }
  EXPECT_PIXEL(s, glm::vec2(124, 14), kMintPx, tol);  // the turned quad left its old corner
  EXPECT_PIXEL(s, glm::vec2(192, 12), kMintPx, tol);  // above the tilted quad's short side
  EXPECT_PIXEL(s, at(sc[sc.faded], 0.25f, 0.25f), mix(kMintPx, kRed, 0.5f), tol + 2);
  EXPECT_PIXEL(s, at(sc[sc.cut], 0.75f, 0.25f), kRed, tol);  // only the left half, stretched
  EXPECT_PIXEL(s, at(sc[sc.cut], 0.75f, 0.75f), kBlue, tol);

  // The bite shows the table behind the cake, and the view where there is no table.
  EXPECT_PIXEL(s, glm::vec2(116, 74), kRed, tol);
  EXPECT_PIXEL(s, glm::vec2(134, 86), kMintPx, tol);
  EXPECT_PIXEL(s, glm::vec2(150, 100), mix(kMintPx, times(kYellow, 0.4f), 0.5f), tol + 2);
  EXPECT_PIXEL(s, glm::vec2(104, 64), mix(kMintPx, times(kRed, 0.4f), 0.5f), tol + 2);
  // A maskable sprite above the mask's orders keeps its place inside the bite.
  EXPECT_PIXEL(s, at(sc[sc.cherry], 0.25f, 0.25f), kRed, tol);
}

TEST(SdlShot, DrawsSpritesMarginsAndMasksAsPng) {
  TestData data;
  Scene scene(data);
  std::filesystem::path png = std::filesystem::current_path() / "sdl_shot.png";
  shot(scene.list, data.assets, png);
  SDL_Surface* s = IMG_Load(png.string().c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 240);
  EXPECT_EQ(s->h, 120);
  expectScene(s, scene, 6);
  SDL_FreeSurface(s);
}

TEST(SdlShot, TitleIsCentredWithAPlumRim) {
  TestData data;
  if (!data.hasFont) GTEST_SKIP() << "the game's font is not installed";
  DrawList list;
  list.screen = {200, 100};
  list.viewMax = {200, 100};
  list.background = {1, 1, 1, 1};
  DrawItem title = quad(nullptr, {20, 20}, {180, 80});
  title.kind = DrawItem::Kind::text;
  title.text = "Yum";
  title.textHeight = 48;
  title.outline = true;
  title.color = {1, 0.82f, 0.25f, 1};
  list.items.push_back(title);
  ShotCamera camera(data.assets);
  SDL_Surface* s = camera.draw(list);

  int fill = 0, rim = 0, inked = 0;
  glm::vec2 sum(0);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      SDL_Color c = pixel(s, {x, y});
      if (near(c, {255, 255, 255, 255}, 3)) continue;
      ++inked;
      sum += glm::vec2(x, y);
      fill += near(c, {255, 209, 64, 255}, 12);
      rim += near(c, mix({255, 255, 255, 255}, {0x5b, 0x2a, 0x55, 255}, 0xe0 / 255.f), 12);
    }
  EXPECT_GT(fill, 150);
  EXPECT_GT(rim, 150);
  ASSERT_GT(inked, 0);
  glm::vec2 centre = sum / float(inked);
  EXPECT_NEAR(centre.x, 100, 6);
  EXPECT_NEAR(centre.y, 50, 8);

  // Drawn again, the cached text gives the same picture.
  std::vector<Uint32> first(static_cast<Uint32*>(s->pixels),
                            static_cast<Uint32*>(s->pixels) + 20000);
  s = camera.draw(list);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), static_cast<Uint32*>(s->pixels)));
}

// The window's renderer (premultiplied, masks on the card) must match the shot.
TEST(SdlWindowDrawing, MatchesTheShot) {
  TestData data;
  Scene scene(data);
  std::unique_ptr<SdlWindow> window;
  try {
    window = std::make_unique<SdlWindow>(WindowOptions{
        .width = 240, .height = 120, .vsync = false, .resizable = false, .highDpi = false});
  } catch (const std::exception& e) {
    GTEST_SKIP() << e.what();
  }
  if (window->software()) GTEST_SKIP() << "only the software renderer here";
  ASSERT_EQ(window->drawableSize(), glm::ivec2(240, 120));
  SdlRenderer renderer(window->renderer(), data.assets);
  EXPECT_TRUE(renderer.premultiplied());
  renderer.draw(scene.list);

  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 240, 120, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                 s->pitch),
            0);
  expectScene(s, scene, 8);

  ShotCamera camera(data.assets);
  SDL_Surface* shot = camera.draw(scene.list);
  int close = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 240; ++x) close += near(pixel(s, {x, y}), pixel(shot, {x, y}), 12);
  EXPECT_GT(close, 240 * 120 * 95 / 100);
  SDL_FreeSurface(s);
}

TEST(SdlWindow, SaysSoWhenThereIsNoDisplay) {
  const char* was = std::getenv("SDL_VIDEODRIVER");
  std::string old = was ? was : "";
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  try {
    SdlWindow window;
    ADD_FAILURE() << "a window opened";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("No display"), std::string::npos) << e.what();
  }
  if (was)
    setenv("SDL_VIDEODRIVER", old.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace sm
