#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/scene/components.hpp"

namespace sm {

class World;

// What one frame draws, back to front, in screen pixels (origin top left).
struct DrawItem {
  enum class Kind { sprite, text, mask } kind = Kind::sprite;
  SpriteRef sprite = nullptr;  // sprite and mask
  glm::vec2 corners[4];        // top-left, top-right, bottom-right, bottom-left of the picture
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // part of the sprite's rect (fills cut it)
  Color color{1};                        // clamped to 0..1
  std::string text;                      // text
  float textHeight = 0;                  // pixels
  bool outline = false;                  // text: a soft plum rim, for titles
  int order = 0;
  bool maskable = false;
  int maskFrom = 0, maskTo = 0;  // mask: the orders it hides
};

struct DrawList {
  glm::vec2 screen{960, 640};
  // The camera's view inside the screen; the margins around it get a quiet pattern.
  glm::vec2 viewMin{0}, viewMax{960, 640};
  Color background{1};
  std::vector<DrawItem> items;
};

// Builds the frame's draw list from the world's active sprites, particles, images and texts.
DrawList buildDrawList(const World& world);

// A renderer draws a list; the window's and the pilot's come from the SDL backend.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void draw(const DrawList& list) = 0;
};

}  // namespace sm
