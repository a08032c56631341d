// Linked into sanitizer builds only, so that what system libraries keep is not reported as the game's leaks.

// The graphics driver holds a few allocations in its own globals; once it is unloaded nothing points at them.
extern "C" int dlclose(void*) { return 0; }

// The desktop's message bus loses a buffer when there is no session to connect to.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// At exit the leak check scans what each thread keeps for the libraries loaded at run time, the graphics driver's, and
// at times reads a range that its record of them has wrong, which crashes the check after the program passed. Nothing
// of the game's lives there: the game's own threads keep theirs with the program, which is still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
