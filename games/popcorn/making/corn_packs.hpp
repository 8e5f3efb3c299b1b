#pragma once
#include <string>

#include "games/popcorn/making/popcorn_script.hpp"

namespace sm::popcorn {

// A corn pack that pours itself when it meets the drop zone "corn_collider".
class CornPack : public PopcornScript {
 public:
  CornPack(std::string pack, std::string nextPack)
      : pack_(std::move(pack)), nextPack_(std::move(nextPack)) {}
  void onTriggerEnter(Object other) override { run(pour(other)); }
  Object corn_Active;

 protected:
  template <class T>
  static void describePack(Describe<T>& d) {
    d.field("corn_Active", static_cast<Object T::*>(&T::corn_Active));
  }

 private:
  StepChain pour(Object other);
  std::string pack_, nextPack_;
};

// The six packs: the plain ones hand the drag on to the next pack, the coloured ones leave that
// to their scene's fourth corn button.

class Corn_1_Collider : public CornPack {
 public:
  Corn_1_Collider() : CornPack("corn_p1", "corn_p2") {}
  static void describe(Describe<Corn_1_Collider>& d) { describePack(d); }
};

class Corn_2_Collider : public CornPack {
 public:
  Corn_2_Collider() : CornPack("corn_p2", "corn_p3") {}
  static void describe(Describe<Corn_2_Collider>& d) { describePack(d); }
};

class Corn_3_Collider : public CornPack {
 public:
  Corn_3_Collider() : CornPack("corn_p3", "") {}
  static void describe(Describe<Corn_3_Collider>& d) { describePack(d); }
};

class Corn_1_Collider_Color : public CornPack {
 public:
  Corn_1_Collider_Color() : CornPack("corn_p1", "") {}
  static void describe(Describe<Corn_1_Collider_Color>& d) { describePack(d); }
};

class Corn_2_Collider_Color : public CornPack {
 public:
  Corn_2_Collider_Color() : CornPack("corn_p2", "") {}
  static void describe(Describe<Corn_2_Collider_Color>& d) { describePack(d); }
};

class Corn_3_Collider_Color : public CornPack {
 public:
  Corn_3_Collider_Color() : CornPack("corn_p3", "") {}
  static void describe(Describe<Corn_3_Collider_Color>& d) { describePack(d); }
};

}  // namespace sm::popcorn
