// Linked into every program of a sanitized build.

// The system's font configuration keeps its caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

// Libraries stay loaded until the process ends, so that a leak report can name them.
extern "C" int dlclose(void*) {
  return 0;
}
