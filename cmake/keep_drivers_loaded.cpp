// Linked into sanitizer builds only. The graphics driver keeps a few allocations in its own globals; once it is
// unloaded nothing points at them, and they would be reported as the game's leaks.
extern "C" int dlclose(void*) { return 0; }
