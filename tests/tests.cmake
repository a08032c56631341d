# tests/<folder>/ becomes the program <folder>_tests over the library of that name (a tool's is <tool>_lib).
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*_test.cpp)
list(TRANSFORM test_sources REPLACE "/.*" "" OUTPUT_VARIABLE test_folders)
list(REMOVE_DUPLICATES test_folders)

foreach(folder ${test_folders})
  set(library ${folder})
  if(TARGET ${folder}_lib)
    set(library ${folder}_lib)
  endif()
  add_executable(${folder}_tests)
  zorvane_sources(${folder}_tests tests/${folder} USES ${library} GTest::gmock GTest::gtest_main)
  target_include_directories(${folder}_tests PRIVATE tests)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

# Every play script is a test, but for those whose name begins with "_", which others include. A shell script gets the
# folder of the programs as its argument. Whatever lies in a folder named "long" runs only with `./run test long`.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.play tests/play/*.sh)
list(FILTER scripts EXCLUDE REGEX "/_[^/]*$")
foreach(script ${scripts})
  if(script MATCHES "\\.sh$")
    add_test(NAME ${script} COMMAND bash tests/${script} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  else()
    add_test(NAME ${script} COMMAND playtest tests/${script} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  endif()
  if(script MATCHES "/long/")
    set_tests_properties(${script} PROPERTIES LABELS long TIMEOUT 14400)
  else()
    set_tests_properties(${script} PROPERTIES TIMEOUT 1200)
  endif()
endforeach()

# Every reward road in tests/play/kills is played with the game killed in its way: at a few moments in CI, at every
# frame of it and every half second after it with `./run test long`. Each road is a test of its own, so they run side by
# side.
file(GLOB roads CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/play/kills tests/play/kills/*.road)
foreach(road ${roads})
  string(REGEX REPLACE "\\.road$" "" road ${road})
  add_test(NAME play/kills/${road} COMMAND bash tests/play/kills/_sweep.sh ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${road}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(play/kills/${road} PROPERTIES TIMEOUT 1200)
  add_test(NAME play/kills/long/${road}
           COMMAND bash tests/play/kills/_sweep.sh ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${road} every
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(play/kills/long/${road} PROPERTIES LABELS long TIMEOUT 14400)
endforeach()
