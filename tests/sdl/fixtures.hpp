#pragma once
#include <SDL.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

#include "platform/assets/library.hpp"
#include "platform/render/draw_list.hpp"

namespace sm::sdltest {

// Colours of the test sprite's quarters.
constexpr SDL_Color kRed{220, 40, 60, 255}, kGreen{40, 180, 80, 255}, kBlue{40, 90, 220, 255},
    kYellow{250, 210, 40, 255};

// A data folder of its own: the atlas sheet "toys" on two pages and, where installed, the game's
// font.
struct TestData {
  TestData();
  ~TestData();
  TestData(const TestData&) = delete;
  TestData& operator=(const TestData&) = delete;

  // Writes sounds/<name>.ogg, a soft tone; false when it cannot.
  bool tone(const std::string& name, float seconds);

  std::filesystem::path dir;
  AssetLibrary assets;
  SpriteInfo quarters;  // red, green over blue, yellow
  SpriteInfo disc;      // a white disc, clear around it, on a page of its own
  SpriteInfo lost;      // on a page that is missing
  bool hasFont = false;
};

DrawItem quad(SpriteRef sprite, glm::vec2 topLeft, glm::vec2 bottomRight, int order = 0);
// Turns an item's corners about their centre, in degrees clockwise on screen.
void turn(DrawItem& item, float degrees);
// The screen point at fraction (u, v) of an item's picture.
glm::vec2 at(const DrawItem& item, float u, float v);

SDL_Color pixel(SDL_Surface* s, glm::vec2 p);
bool near(SDL_Color a, SDL_Color b, int tolerance = 6);
std::string str(SDL_Color c);

}  // namespace sm::sdltest
