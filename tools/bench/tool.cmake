# Each area adds one <area>_bench.cpp. They are compiled into the program itself, so that the linker keeps them.
add_executable(bench tools/bench/main.cpp)
zorvane_sources(bench tools/bench USES app)
# The idle area draws with SDL itself, as a bare program would.
zorvane_wraps(bench sdl2)
