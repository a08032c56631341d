# Script: writes OUTPUT, a header that names every id of the string file INPUT. An unchanged header is left alone, so
# rewording a text compiles nothing.
cmake_minimum_required(VERSION 3.25)
file(READ ${INPUT} rows)
string(REGEX MATCHALL "\n[0-9]+\t[A-Za-z0-9_]+\t" entries "\n${rows}")
set(constants "")
foreach(entry ${entries})
  string(REGEX REPLACE "\n([0-9]+)\t([A-Za-z0-9_]+)\t" "inline constexpr StringId \\2{\\1};\n" constant "${entry}")
  string(APPEND constants "${constant}")
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT
     "#pragma once\n\n#include \"foundation/string_id.h\"\n\nnamespace zorvane::Str {\n@constants@}\n")
