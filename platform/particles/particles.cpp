/*
 * Simulates the particles of one emitter. Playing restarts the clock and arms a burst, which the
 * next advance emits; advance also moves, ages and removes live particles. When emission ends,
 * those still alive run out their lives.
 */
#include "platform/particles/particles.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace sm {

void ParticleSystem::play() {
  emitting_ = true;
  elapsed_ = 0;
  carry_ = 0;
  pendingBurst_ = settings.burst;
}

void ParticleSystem::stop() {
  emitting_ = false;
}

float ParticleSystem::sizeAt(const Particle& p) const {
  // Runs from 0 to below 1, as advance removes particles whose age reaches their life.
  const float k = p.age / p.life;
  return settings.sizeStart + (settings.sizeEnd - settings.sizeStart) * k;
}

Color ParticleSystem::colorAt(const Particle& p) const {
  const float k = p.age / p.life;
  return settings.colorStart + (settings.colorEnd - settings.colorStart) * k;
}

void ParticleSystem::emit(glm::vec3 origin, std::mt19937& rng) {
  if (static_cast<int>(live_.size()) >= settings.maxParticles) return;
  std::uniform_real_distribution<float> unit(-1, 1);
  const Settings& s = settings;
  const float dir = glm::radians(s.direction + s.spread * unit(rng));
  const float speed = s.speed + s.speedJitter * unit(rng);
  Particle p;
  p.pos = origin + glm::vec3(s.area.x * unit(rng), s.area.y * unit(rng), 0);
  p.vel = {std::cos(dir) * speed, std::sin(dir) * speed};
  p.age = 0;
  // With unit from -1 to 1, a life is 0.6 to 1 times the setting.
  p.life = s.lifetime * (0.8f + 0.2f * unit(rng));
  p.angle = 180 * unit(rng);
  p.spin = s.spin * unit(rng);
  live_.push_back(p);
}

void ParticleSystem::advance(glm::vec3 origin, float dt, std::mt19937& rng) {
  for (Particle& p : live_) {
    p.age += dt;
    p.vel += settings.gravity * dt;
    p.pos += glm::vec3(p.vel * dt, 0);
    p.angle += p.spin * dt;
  }
  std::erase_if(live_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting_) return;
  for (; pendingBurst_ > 0; --pendingBurst_) emit(origin, rng);
  // Fractions carry over between frames: 0.32 a frame reaches 1.28 on the fourth, emitting one and
  // keeping 0.28.
  carry_ += settings.rate * dt;
  for (; carry_ >= 1; carry_ -= 1) emit(origin, rng);
  elapsed_ += dt;
  if (!settings.loop && elapsed_ >= settings.duration) emitting_ = false;
}

}  // namespace sm
