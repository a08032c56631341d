// Linked into sanitizer builds only, so that what system libraries keep is not reported as the game's leaks.

// The graphics driver holds a few allocations in its own globals; once it is unloaded nothing points at them.
extern "C" int dlclose(void*) { return 0; }

// The desktop's message bus loses a buffer when there is no session to connect to.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
