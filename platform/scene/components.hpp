#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/assets/library.hpp"

namespace sm {

using Color = glm::vec4;

// A sprite drawn at its object's transform. Alpha may lie outside 0..1; it is drawn clamped.
struct SpriteRenderer {
  bool enabled = true;
  SpriteRef sprite = nullptr;
  Color color{1};
  int order = 0;
  bool flipX = false;
  bool maskable = false;  // hidden wherever a mask of its range covers it
};

// Hides the maskable sprites with an order in [fromOrder, toOrder] wherever its shape covers them.
struct SpriteMask {
  bool enabled = true;
  SpriteRef shape = nullptr;
  int fromOrder = -32768;
  int toOrder = 32767;
};

// A 3D box used as a trigger and as the pointer's target.
struct BoxCollider {
  bool enabled = true;
  glm::vec3 center{0};
  glm::vec3 size{1};
  bool pointer = true;  // false: rays and the pointer pass through (drop zones)
};

struct Camera {
  float halfHeight = 3.2f;  // orthographic size
  float aspect = 0;         // 0: the screen's
  Color background{1};
};

// UI image; `fill` in 0..1 cuts it from the left.
struct UiImage {
  bool enabled = true;
  SpriteRef sprite = nullptr;
  Color color{1};
  float fill = 1;
  int order = 1000;
};

struct UiText {
  bool enabled = true;
  std::string text;
  float size = 0.5f;  // world units, cap height
  Color color{0.36f, 0.16f, 0.33f, 1};
  int order = 1001;
};

// A UI button: its area is the object's collider; a click calls every listener.
struct UiButton {
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
};

}  // namespace sm
