# How a folder of sources becomes a library, a program or a test program.

# The standard headers are compiled once for each optimisation level.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
foreach(kind default optimised)
  add_library(precompiled_${kind} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(precompiled_${kind} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <numeric> <optional> <set>
    <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)
endforeach()
target_compile_options(precompiled_optimised PRIVATE -O2)

# Gives a target every source below `folder` but main.cpp. OPTIMISED code is optimised in every kind of build, which
# keeps play scripts and the bake quick while game code stays quick to compile.
function(zorvane_sources target folder)
  cmake_parse_arguments(ARG "OPTIMISED" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC ${ARG_USES})
  if(ARG_OPTIMISED)
    target_compile_options(${target} PRIVATE -O2)
    target_precompile_headers(${target} REUSE_FROM precompiled_optimised)
  else()
    target_precompile_headers(${target} REUSE_FROM precompiled_default)
  endif()
endfunction()

function(zorvane_library target folder)
  add_library(${target} STATIC)
  zorvane_sources(${target} ${folder} ${ARGN})
endfunction()

# A program is its folder's main.cpp over the library that holds the rest of the folder.
function(zorvane_program target folder library)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    add_executable(${target} ${folder}/main.cpp)
    target_link_libraries(${target} PRIVATE ${library})
  endif()
endfunction()

# Third-party code is seen only by the sources of the library that wraps it. Only its include folders and libraries
# are taken over: its compiler flags would not match the precompiled headers.
function(zorvane_wraps target)
  pkg_check_modules(${target}_wrapped REQUIRED QUIET ${ARGN})
  target_include_directories(${target} SYSTEM PRIVATE ${${target}_wrapped_INCLUDE_DIRS})
  target_link_libraries(${target} PRIVATE ${${target}_wrapped_LINK_LIBRARIES})
endfunction()
