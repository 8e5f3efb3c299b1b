// Linked into every program of a sanitized build.

// System libraries that keep caches for the life of the process: the font configuration, and
// the desktop bus that the window library asks about the screen saver.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}

// Libraries stay loaded until the process ends, so that a leak report can name them.
extern "C" int dlclose(void*) {
  return 0;
}
