/*
 * Computes the eased value between a start and an end. ease settles both ends itself, works out
 * the short curves in its switch and passes bounces and elastics to helpers. Each helper first
 * turns `e` from an end value into the change from `s`, shapes that change by `t` and adds `s`
 * back.
 */
#include <cmath>
#include <numbers>

#include "platform/tween/tween.hpp"

namespace sm {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas joined where the value touches the end. 7.5625 is 2.75 squared, so the first
// arrives exactly at t = 1 / 2.75.
float outBounce(float s, float e, float t) {
  e -= s;
  if (t < 1 / 2.75f) return e * (7.5625f * t * t) + s;
  if (t < 2 / 2.75f) {
    // Centres t on the second arc, whose lowest point is .75 of the change; at its edges the
    // square adds the missing .25.
    t -= 1.5f / 2.75f;
    return e * (7.5625f * t * t + .75f) + s;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return e * (7.5625f * t * t + .9375f) + s;
  }
  t -= 2.625f / 2.75f;
  return e * (7.5625f * t * t + .984375f) + s;
}

float inBounce(float s, float e, float t) {
  e -= s;
  // The out curve run backwards: t = 0 takes the whole change away and gives `s`.
  return e - outBounce(0, e, 1 - t) + s;
}

float inOutBounce(float s, float e, float t) {
  e -= s;
  if (t < 0.5f) return inBounce(0, e, t * 2) * 0.5f + s;
  return outBounce(0, e, t * 2 - 1) * 0.5f + e * 0.5f + s;
}

float inElastic(float s, float e, float t) {
  e -= s;
  if (t <= 0) return s;
  if (t >= 1) return s + e;
  // `q` is a quarter period, which makes the sine -1 at t = 1, so the curve arrives on the end
  // value.
  const float p = 0.3f, a = e, q = p / 4;
  t -= 1;
  return -(a * std::pow(2.f, 10 * t) * std::sin((t - q) * (2 * kPi) / p)) + s;
}

float inOutElastic(float s, float e, float t) {
  e -= s;
  if (t <= 0) return s;
  if (t >= 1) return s + e;
  const float p = 0.3f * 1.5f, a = e, q = p / 4;
  t *= 2;
  if (t < 1) {
    t -= 1;
    return -0.5f * (a * std::pow(2.f, 10 * t) * std::sin((t - q) * (2 * kPi) / p)) + s;
  }
  t -= 1;
  return a * std::pow(2.f, -10 * t) * std::sin((t - q) * (2 * kPi) / p) * 0.5f + e + s;
}

}  // namespace

float ease(Ease kind, float s, float e, float t) {
  // The ends exactly, whatever the curve's rounding.
  if (t <= 0) return s;
  if (t >= 1) return e;
  switch (kind) {
    case Ease::linear:
      return s + (e - s) * t;
    case Ease::easeInCirc:
      // At t = 0.6 the root is 0.8, so a fifth of the change is done.
      return -(e - s) * (std::sqrt(std::max(0.f, 1 - t * t)) - 1) + s;
    case Ease::easeInBounce:
      return inBounce(s, e, t);
    case Ease::easeOutBounce:
      return outBounce(s, e, t);
    case Ease::easeInOutBounce:
      return inOutBounce(s, e, t);
    case Ease::easeOutBack: {
      // `k` sets the overshoot: from 0 to 10, t = 0.5 already gives about 10.88 before the curve
      // settles back to 10.
      const float k = 1.70158f;
      t -= 1;
      return (e - s) * (t * t * ((k + 1) * t + k) + 1) + s;
    }
    case Ease::easeInOutBack: {
      const float k = 1.70158f * 1.525f;
      t *= 2;
      // The first half dips below the start and the second passes the end; both give half the
      // change at the middle.
      if (t < 1) return (e - s) / 2 * (t * t * ((k + 1) * t - k)) + s;
      t -= 2;
      return (e - s) / 2 * (t * t * ((k + 1) * t + k) + 2) + s;
    }
    case Ease::easeInElastic:
      return inElastic(s, e, t);
    case Ease::easeInOutElastic:
      return inOutElastic(s, e, t);
  }
  return e;
}

std::optional<Ease> easeFromNumber(int n) {
  // Must list the enum's values exactly, as the cast relies on it: 22 gives nothing. A new curve
  // needs a case here and one in ease.
  switch (n) {
    case 18:
    case 21:
    case 23:
    case 24:
    case 25:
    case 27:
    case 28:
    case 29:
    case 31:
      return static_cast<Ease>(n);
    default:
      return std::nullopt;
  }
}

}  // namespace sm
