/*
 * Settles, as a sound object awakes, whether it or a kept object of the same name goes on: the
 * newcomer either destroys itself or removes the older one and is kept.
 */
#include "shell/sounds.hpp"

#include "platform/scene/world.hpp"

namespace sm {

Object BgSoundScript::keptNamesake() const {
  for (Object o : world().all(false)) {
    if (o == object() || o.parent()) continue;
    const ObjectData& d = world().data(o);
    if (d.keep && !d.doomed && o.name() == object().name()) return o;
  }
  return {};
}

bool BgSoundScript::sameTune(Object other) const {
  const ClipRef mine = object().hasAudio() ? object().audio().clip : nullptr;
  const ClipRef theirs = other.hasAudio() ? other.audio().clip : nullptr;
  // Two missing clips are no match, so a copy without a clip replaces the kept one unless it is a
  // fallback.
  return mine && mine == theirs;
}

void BgSoundScript::awake() {
  Object older = keptNamesake();
  if (older && (fallback || sameTune(older))) {
    object().setActive(false);
    object().destroy();
    return;
  }
  if (older) {
    if (older.hasAudio()) older.audio().stop();
    older.setActive(false);
    older.destroy();
  }
  object().keepAcrossLoads();
}

}  // namespace sm
