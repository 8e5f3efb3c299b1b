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

#define SM_CORN_PACK(Name, pack, next)                           \
  class Name : public CornPack {                                 \
   public:                                                       \
    Name() : CornPack(pack, next) {}                             \
    static void describe(Describe<Name>& d) { describePack(d); } \
  };

SM_CORN_PACK(Corn_1_Collider, "corn_p1", "corn_p2")
SM_CORN_PACK(Corn_2_Collider, "corn_p2", "corn_p3")
SM_CORN_PACK(Corn_3_Collider, "corn_p3", "")
SM_CORN_PACK(Corn_1_Collider_Color, "corn_p1", "")
SM_CORN_PACK(Corn_2_Collider_Color, "corn_p2", "")
SM_CORN_PACK(Corn_3_Collider_Color, "corn_p3", "")

#undef SM_CORN_PACK

}  // namespace sm::popcorn
