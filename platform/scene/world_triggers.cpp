// Triggers: the colliders that meet, tested 50 times a second, and what their scripts are told.
#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "platform/scene/tween_run.hpp"

namespace sm {

// A collider in the world, as the trigger step sees it.
struct World::TriggerBox {
  uint32_t index;
  uint64_t serial;
  glm::vec3 min, max;
};

void World::physicsPhase() {
  physicsClock_ += kFrame;
  while (physicsClock_ >= kPhysicsStep - kEpsilon) {
    physicsClock_ -= kPhysicsStep;
    std::vector<TriggerBox> boxes = triggerBoxes();
    // The pairs that meet now, by serial (sorted) and by slot, side by side.
    std::vector<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    for (auto [p, q] : meetings(boxes)) {
      now.push_back({p->serial, q->serial});
      pairs.push_back({p->index, q->index});
    }
    tellMeetings(pairs);
    tellPartings(now);
    // A collider switched off or gone during the step leaves its pairs silently.
    overlaps_.clear();
    for (std::size_t k = 0; k < now.size(); ++k)
      if (triggerLive(pairs[k].first, now[k].first) && triggerLive(pairs[k].second, now[k].second))
        overlaps_.push_back(now[k]);
    letGo_ = {};
    reapChains();
  }
}

std::vector<World::TriggerBox> World::triggerBoxes() const {
  std::vector<TriggerBox> boxes;
  for (uint32_t i = 0; i < objects_.size(); ++i) {
    const ObjectData& d = objects_[i];
    if (!d.used || d.doomed || !d.collider || !d.collider->enabled) continue;
    Object o = handle(i);
    if (!o.active()) continue;
    TriggerBox b{i, d.serial, {}, {}};
    colliderBox(o, b.min, b.max);
    boxes.push_back(b);
  }
  return boxes;
}

// Swept along x (the boxes sorted so): a box meets only those that start before it ends. The
// pairs point into the boxes and come in the order of the objects' making, the older first.
std::vector<std::pair<const World::TriggerBox*, const World::TriggerBox*>> World::meetings(
    std::vector<TriggerBox>& boxes) const {
  std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.min.x < b.min.x; });
  std::vector<std::pair<const TriggerBox*, const TriggerBox*>> met;
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    const TriggerBox& p = boxes[a];
    for (std::size_t b = a + 1; b < boxes.size() && boxes[b].min.x <= p.max.x; ++b) {
      const TriggerBox& q = boxes[b];
      if (p.max.y < q.min.y || q.max.y < p.min.y || p.max.z < q.min.z || q.max.z < p.min.z)
        continue;
      if (objects_[p.index].scripts.empty() && objects_[q.index].scripts.empty()) continue;
      met.push_back(p.serial < q.serial ? std::pair{&p, &q} : std::pair{&q, &p});
    }
  }
  std::sort(met.begin(), met.end(), [](auto& a, auto& b) {
    return std::tie(a.first->serial, a.second->serial) <
           std::tie(b.first->serial, b.second->serial);
  });
  return met;
}

bool World::triggerLive(uint32_t i, uint64_t serial) const {
  const ObjectData& d = objects_[i];
  return d.used && d.serial == serial && d.collider && d.collider->enabled && handle(i).active();
}

// Each pair that meets is told it entered, or that it stays; an entry of a carried thing that
// nobody holds is counted.
void World::tellMeetings(const std::vector<std::pair<uint32_t, uint32_t>>& pairs) {
  auto carried = [&](uint32_t i) {
    for (auto& s : objects_[i].scripts)
      if (s->carriesObject()) return true;
    return false;
  };
  for (auto [ia, ib] : pairs) {
    const uint64_t sa = objects_[ia].serial, sb = objects_[ib].serial;
    if (!triggerLive(ia, sa) || !triggerLive(ib, sb)) continue;
    const bool entering =
        !std::binary_search(overlaps_.begin(), overlaps_.end(), std::pair{sa, sb});
    Object a = handle(ia), b = handle(ib);
    if (entering) {
      ++enters_;
      // A thing let go since the last step was still in the hand when it met the zone.
      const bool held =
          (input_.anyDown() && (pressed_ == a || pressed_ == b)) || letGo_ == a || letGo_ == b;
      if ((carried(ia) || carried(ib)) && !held) ++unheldEnters_;
      forEachScript(
          a, [&](Script& s) { s.onTriggerEnter(b); }, "onTriggerEnter");
      if (triggerLive(ia, sa) && triggerLive(ib, sb))
        forEachScript(
            b, [&](Script& s) { s.onTriggerEnter(a); }, "onTriggerEnter");
    } else {
      forEachScript(
          a, [&](Script& s) { s.onTriggerStay(b); }, "onTriggerStay");
      if (triggerLive(ia, sa) && triggerLive(ib, sb))
        forEachScript(
            b, [&](Script& s) { s.onTriggerStay(a); }, "onTriggerStay");
    }
  }
}

// Pairs that came apart while both colliders still stand raise a leave.
void World::tellPartings(const std::vector<std::pair<uint64_t, uint64_t>>& now) {
  std::unordered_map<uint64_t, uint32_t> bySerial;
  auto standing = [&](uint64_t serial) {
    if (bySerial.empty())
      for (uint32_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].used) bySerial[objects_[i].serial] = i;
    auto it = bySerial.find(serial);
    return it != bySerial.end() && triggerLive(it->second, serial);
  };
  for (auto [sa, sb] : overlaps_) {
    if (std::binary_search(now.begin(), now.end(), std::pair{sa, sb})) continue;
    if (!standing(sa) || !standing(sb)) continue;
    Object a = handle(bySerial[sa]), b = handle(bySerial[sb]);
    forEachScript(
        a, [&](Script& s) { s.onTriggerExit(b); }, "onTriggerExit");
    if (triggerLive(a.id(), sa) && triggerLive(b.id(), sb))
      forEachScript(
          b, [&](Script& s) { s.onTriggerExit(a); }, "onTriggerExit");
  }
}

}  // namespace sm
