#include <gtest/gtest.h>

#include "platform/scene/world.hpp"

namespace sm {
namespace {

struct Counter : Script {
  std::vector<std::pair<int, uint64_t>> log;
  StepChain count() {
    log.push_back({1, world().frame()});
    co_await seconds(0.5);
    log.push_back({2, world().frame()});
    co_await seconds(0.001);
    log.push_back({3, world().frame()});
  }
};

TEST(Chains, RunToFirstWaitAtOnceThenOnTime) {
  AssetLibrary assets("/nonexistent");
  ScriptRegistry reg;
  reg.add<Counter>("Counter");
  World w(assets, reg);
  Object o = w.create("a");
  auto& c = o.addScript<Counter>();
  c.run(c.count());
  ASSERT_EQ(c.log.size(), 1u);
  for (int i = 0; i < 40; ++i) w.step();
  ASSERT_EQ(c.log.size(), 3u);
  EXPECT_EQ(c.log[1].second, 30u);
  EXPECT_EQ(c.log[2].second, 31u);
  EXPECT_TRUE(w.faults().empty());
}

}  // namespace
}  // namespace sm
