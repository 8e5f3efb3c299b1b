#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "x_display.hpp"

namespace bench {

// Resident memory of a process, in MiB; 0 once it has gone.
double residentMiB(pid_t pid);
// What this process has asked of the allocator and holds now, in MiB.
double heapMiB();

// The game's memory in a process of its own, started as the window starts it and drawn by the
// window's renderer: at rest at the gate, then at rest in the launcher after each tour.
struct TourFigures {
  double gateResidentMiB = 0, gateHeapMiB = 0;
  std::vector<double> residentMiB, heapMiB;
  double seconds = 0;
  std::string error;
};

// The child's side: `bench --tour-process N` prints one line per figure.
int tourProcess(sm::GameOptions options, int count);
// The parent's side: runs the child on the display and reads its lines.
TourFigures toursInOwnProcess(const xd::VirtualDisplay& x, const std::filesystem::path& data,
                              const std::filesystem::path& home, int count);
void printTours(const TourFigures& f);

}  // namespace bench
