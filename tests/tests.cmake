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
