// Where the program's own files are: beside its bin/ folder in a build tree, under share/zorvane/ once installed.
#pragma once

#include <string>

namespace zorvane {

std::string ContentFolder();
std::string ConfigFolder();

}  // namespace zorvane
