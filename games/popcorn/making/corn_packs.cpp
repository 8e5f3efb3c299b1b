#include "games/popcorn/making/corn_packs.hpp"

#include "shell/drag.hpp"

namespace sm::popcorn {

StepChain CornPack::pour(Object other) {
  co_await seconds(0.1);
  if (object().name() != pack_ || other.name() != "corn_collider") co_return;
  object().collider().enabled = false;
  hide("hand_1");
  co_await seconds(0.1);
  object().sprite().enabled = false;
  corn_Active.setActive(true);
  co_await seconds(0.001);
  move("corn_Demo", 0, 0, 0.001f);
  co_await seconds(0.1);
  // The first corn button may have been pressed before the pack came, or its round not be over.
  hintFor("hand_2", "corn_1btn");
  if (nextPack_.empty()) co_return;
  find(nextPack_).addScript<Drag>();
  keepInView(find(nextPack_), true);
}

}  // namespace sm::popcorn
