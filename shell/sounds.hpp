#pragma once
#include <vector>

#include "platform/scene/world.hpp"

namespace sm {

// A button-sound service: one click, picked at random from its list, on its own source.
// Each member of the family registers itself as its own `Instance` when it starts.
template <class Self>
class ButtonSoundService : public Script {
 public:
  static inline Self* Instance = nullptr;
  std::vector<ClipRef> _BtnSoundList;

  static void describe(Describe<Self>& d) {
    d.field("_BtnSoundList", static_cast<std::vector<ClipRef> Self::*>(&Self::_BtnSoundList));
  }
  void start() override { Instance = static_cast<Self*>(this); }
  ~ButtonSoundService() override {
    if (Instance == this) Instance = nullptr;
  }
  void PlayBtnSound() {
    if (destroyed() || _BtnSoundList.empty()) return;
    const int i = world().random().range(0, static_cast<int>(_BtnSoundList.size()));
    object().audio().playOneShot(_BtnSoundList[static_cast<std::size_t>(i)]);
  }
};

class BtnSoundManager : public ButtonSoundService<BtnSoundManager> {};
class BtnSoundManager_Game4 : public ButtonSoundService<BtnSoundManager_Game4> {};

// Keeps its object across scene loads. A later copy of a kept object does not pile up: it
// yields when it would play the tune already playing, and otherwise takes the kept one's place.
// A `fallback` copy (the loading screen's) stays only where no kept copy is left.
class BgSoundScript : public Script {
 public:
  bool fallback = false;
  static void describe(Describe<BgSoundScript>& d) {
    d.field("fallback", &BgSoundScript::fallback);
  }
  void awake() override;

 private:
  Object keptNamesake() const;
  bool sameTune(Object other) const;
};

}  // namespace sm
