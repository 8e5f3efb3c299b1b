#include "games/sweets/menus_baking/triggers.hpp"

namespace sm::sweets {

Pair pipeCone(const Cone& c, Steps then) {
  return {"collider4", c.cone,
          continued({{{take<Dragcone>("conehand"), hide(c.cone), show(c.piping),
                       animatorOn(c.animator), sound("cs")},
                      c.wait},
                     {{silence("cs"), cue()}}},
                    std::move(then))};
}

Steps coneComes(const std::string& cone) {
  return {{{move(cone, {.x = -2.33f, .time = 1, .ease = Ease::easeInBounce}), sound("run")}, 1.2},
          {{hintFor("conehand", cone)}}};
}

Steps trayComes(std::vector<Act> first) {
  first.push_back(move("bowl5", {.x = -2.15f, .time = 1, .ease = Ease::easeInBounce}));
  return {{std::move(first), 1.2}, {{hintFor("stickhand", "stick11")}}};
}

Pair placeOnSweet(const std::string& item, const std::string& placed, Steps then) {
  return {"collider4", item,
          continued({{{take<Drag_Game4>("stickhand"), hide(item), show(placed)}, 1}, {{}}},
                    std::move(then))};
}

Steps itemReady(const std::string& item) {
  return {{{cue(), show("stickhand"), colliderOn(item)}}};
}

}  // namespace sm::sweets
