# Commands make themselves known from their own files, so all sources go into the program and the linker keeps them.
add_executable(playtest tools/playtest/main.cpp)
zorvane_sources(playtest tools/playtest USES app)
target_include_directories(playtest PRIVATE tools)
