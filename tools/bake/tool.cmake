# Of the game the bake needs only the description of its tables and the reader of its maps,
# so little else makes it wait or link again.
add_library(game_formats OBJECT src/foundation/tables/table_list.cpp src/hunt/map/map_file.cpp)
target_link_libraries(game_formats PUBLIC platform)

zorvane_library(bake_lib tools/bake OPTIMISED USES game_formats Threads::Threads)
zorvane_wraps(bake_lib librsvg-2.0 libcrypto zlib)
target_include_directories(bake_lib PUBLIC ${PROJECT_SOURCE_DIR}/tools)
zorvane_program(bake tools/bake bake_lib)
target_link_options(bake PRIVATE -Wl,--as-needed)

# Always run: the bake itself knows best what is out of date.
add_custom_target(content ALL COMMAND bake ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/content
                  COMMENT "Baking the content")
