#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <random>
#include <vector>

#include "platform/scene/components.hpp"

namespace sm {

// Emits sprites from a box around its object. Deterministic from the world's seed.
class ParticleSystem {
 public:
  struct Settings {
    SpriteRef sprite = nullptr;
    float rate = 20;     // per second while playing
    int burst = 0;       // at each play
    float duration = 1;  // seconds of emission, unless looping
    bool loop = false;
    float lifetime = 1;
    float speed = 2;
    float speedJitter = 0.5f;
    float direction = 90;  // degrees, 90 is up
    float spread = 30;     // degrees either side
    glm::vec2 gravity{0, -3};
    glm::vec2 area{0};  // half extents of the emitting box
    float sizeStart = 0.3f, sizeEnd = 0.1f;
    float spin = 0;  // degrees per second, either way
    Color colorStart{1}, colorEnd{1, 1, 1, 0};
    int order = 50;
    bool playOnAwake = false;
    int maxParticles = 200;
  } settings;

  struct Particle {
    glm::vec3 pos;
    glm::vec2 vel;
    float age, life, angle, spin;
  };

  void play();
  void stop();  // stops emitting; live particles fade out
  bool playing() const { return emitting_ || !live_.empty(); }
  bool emitting() const { return emitting_; }
  void advance(glm::vec3 origin, float dt, std::mt19937& rng);
  const std::vector<Particle>& live() const { return live_; }
  float sizeAt(const Particle& p) const;
  Color colorAt(const Particle& p) const;

 private:
  void emit(glm::vec3 origin, std::mt19937& rng);
  std::vector<Particle> live_;
  bool emitting_ = false;
  int pendingBurst_ = 0;
  float elapsed_ = 0, carry_ = 0;
};

}  // namespace sm
