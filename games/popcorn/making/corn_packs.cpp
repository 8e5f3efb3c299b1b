#include "games/popcorn/making/corn_packs.hpp"

#include "shell/drag.hpp"
#include "shell/in_view.hpp"
#include "shell/stage.hpp"

namespace sm::popcorn {

StepChain CornPack::pour(Object other) {
  co_await seconds(0.1);
  if (object().name() != pack_ || other.name() != "corn_collider") co_return;
  stage::setCollider(object(), false);
  stage::hide("hand_1");
  co_await seconds(0.1);
  stage::hide(object());
  corn_Active.setActive(true);
  co_await seconds(0.001);
  move("corn_Demo", 0, 0, 0.001f);
  co_await seconds(0.1);
  // The first corn button may have been pressed before the pack came, or its round not be over.
  hintFor("hand_2", "corn_1btn");
  if (nextPack_.empty()) co_return;
  find(nextPack_).addScript<Drag>();
  keepInView(find(nextPack_), InView::slidesClear);
}

}  // namespace sm::popcorn
