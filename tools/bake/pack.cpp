// Shelf packing of sprites onto atlas pages.
#include <algorithm>
#include <numeric>

#include "bake.h"

namespace bake {
namespace {

// Shelves of the given width, tallest sprites first. Returns the number of pages used.
int shelves(const std::vector<std::pair<int, int>>& sizes, const std::vector<int>& order, int width,
            int maxSide, std::vector<Placement>& out, std::vector<std::pair<int, int>>& pageSizes) {
  out.assign(sizes.size(), {});
  pageSizes.assign(1, {0, 0});
  int page = 0, x = 0, y = 0, shelf = 0;
  for (int i : order) {
    auto [w, h] = sizes[i];
    if (w > width) return -1;
    if (x + w > width) y += shelf, x = 0, shelf = 0;
    if (y + h > maxSide) {
      ++page, x = 0, y = 0, shelf = 0;
      pageSizes.push_back({0, 0});
    }
    out[i] = {page, x, y};
    x += w;
    shelf = std::max(shelf, h);
    auto& ps = pageSizes[page];
    ps.first = std::max(ps.first, x);
    ps.second = std::max(ps.second, y + h);
  }
  return page + 1;
}

}  // namespace

std::vector<Placement> pack(const std::vector<std::pair<int, int>>& sizes, int maxSide,
                            std::vector<std::pair<int, int>>& pageSizes) {
  std::vector<int> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return sizes[a].second != sizes[b].second ? sizes[a].second > sizes[b].second
                                              : sizes[a].first > sizes[b].first;
  });
  // The narrowest shelf width that keeps everything on one page with the least area wins.
  std::vector<Placement> best, trial;
  std::vector<std::pair<int, int>> bestPages, trialPages;
  long bestArea = -1;
  for (int width = 64; width <= maxSide; width += 64) {
    if (shelves(sizes, order, width, maxSide, trial, trialPages) != 1) continue;
    long area = long(trialPages[0].first) * trialPages[0].second;
    if (bestArea < 0 || area < bestArea) bestArea = area, best = trial, bestPages = trialPages;
  }
  if (bestArea < 0) shelves(sizes, order, maxSide, maxSide, best, bestPages);
  pageSizes = bestPages;
  return best;
}

}  // namespace bake
