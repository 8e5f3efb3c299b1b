// A window showing a hand-made list: a card turning about its upright, a cake with a bite that
// wanders, a title, and the margins when the window's shape differs from the view's.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fixtures.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"

using namespace sm;

int main(int argc, char** argv) {
  // The first argument is the running time in seconds. `atof` turns text that is no number into 0,
  // which closes the window almost at once.
  float seconds = argc > 1 ? float(std::atof(argv[1])) : 10;
  // Declared outside the `try` so that it outlives the renderer, which uses its assets, and the
  // draw items, which point to its sprites.
  sdltest::TestData data;
  try {
    SdlWindow window;
    SdlRenderer renderer(window.renderer(), data.assets);
    Input input;
    for (Uint64 start = SDL_GetTicks64(); !window.quitRequested();) {
      float t = (SDL_GetTicks64() - start) / 1000.f;
      if (t > seconds) break;
      window.pollEvents(input);
      glm::vec2 screen(window.drawableSize());
      // The smaller ratio makes the whole 960 x 640 view fit, and the rest is split evenly. A 1200
      // x 640 window gives s = 1 and a margin of 120 pixels at each side.
      float s = std::min(screen.x / 960, screen.y / 640);
      glm::vec2 lo = (screen - glm::vec2(960, 640) * s) * 0.5f;
      auto px = [&](float x, float y) { return lo + glm::vec2(x, y) * s; };

      DrawList list;
      list.screen = screen;
      list.viewMin = lo;
      list.viewMax = lo + glm::vec2(960, 640) * s;
      list.background = {1, 0.95f, 0.86f, 1};

      DrawItem card = sdltest::quad(&data.quarters, px(180, 200), px(420, 440), 1);
      // The cosine narrows the card and turns negative past a quarter turn, which swaps its sides
      // and shows it mirrored. The sine makes one upright edge longer as the other gets shorter,
      // like a side coming nearer.
      float half = 120 * std::cos(t * 1.5f);
      card.corners[0] = px(300 - half, 200 - 20 * std::sin(t * 1.5f));
      card.corners[1] = px(300 + half, 200 + 20 * std::sin(t * 1.5f));
      card.corners[2] = px(300 + half, 440 - 20 * std::sin(t * 1.5f));
      card.corners[3] = px(300 - half, 440 + 20 * std::sin(t * 1.5f));
      list.items.push_back(card);

      list.items.push_back(sdltest::quad(&data.quarters, px(560, 300), px(700, 440), 5));
      DrawItem cake = sdltest::quad(&data.quarters, px(520, 220), px(840, 500), 10);
      cake.color = {0.95f, 0.7f, 0.8f, 1};
      cake.maskable = true;
      list.items.push_back(cake);
      // The centre stays within 560 to 800 across and 280 to 440 down, so it never leaves the
      // cake.
      float bx = 680 + 120 * std::sin(t), by = 360 + 80 * std::cos(t * 0.7f);
      DrawItem bite = sdltest::quad(&data.disc, px(bx - 90, by - 90), px(bx + 90, by + 90), 11);
      bite.kind = DrawItem::Kind::mask;
      // The range 0 to 15 takes in the cake's order, 10.
      bite.maskFrom = 0, bite.maskTo = 15;
      list.items.push_back(bite);

      DrawItem title = sdltest::quad(nullptr, px(280, 40), px(680, 140), 100);
      title.kind = DrawItem::Kind::text;
      title.text = "Sprinkle Meadow";
      // A height is a length, so it takes the scale but not the margin that `px` adds.
      title.textHeight = 72 * s;
      title.outline = true;
      title.color = {1, 0.56f, 0.75f, 1};
      list.items.push_back(title);

      renderer.draw(list);
      window.present();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
