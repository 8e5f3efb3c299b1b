// contact-sheet: every sprite of a sheet in a grid, named, on a pale checker.
#include <cstdio>

#include "bake.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: contact-sheet SHEET.svg OUT.png\n", stderr);
    return 2;
  }
  try {
    bake::contactSheet(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
