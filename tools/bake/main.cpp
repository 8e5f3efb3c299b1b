// sprinkle-bake: bakes art sheets into atlases, the window icon, and contact sheets.
#include <cstdio>
#include <cstring>
#include <string>

#include "bake.h"

// Picks a job by the first argument and the exact argument count, then passes the paths on to the
// bake functions. It exits with 0 on success, 1 when a job throws and 2 when the arguments fit no
// mode.
int main(int argc, char** argv) {
  const char* usage =
      "usage: sprinkle-bake sheet SHEET.svg OUTDIR\n"
      "       sprinkle-bake contact SHEET.svg OUT.png\n"
      "       sprinkle-bake icon ICON.svg OUT.png SIZE\n";
  try {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "sheet" && argc == 4)
      bake::bakeSheet(argv[2], argv[3]);
    else if (mode == "contact" && argc == 4)
      bake::contactSheet(argv[2], argv[3]);
    else if (mode == "icon" && argc == 5)
      bake::bakeIcon(argv[2], argv[3], std::stoi(argv[4]));
    else {
      std::fputs(usage, stderr);
      return 2;
    }
  } catch (const std::exception& e) {
    // A SIZE that std::stoi cannot read as a number also ends here.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
