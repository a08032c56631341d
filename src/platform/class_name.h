// The name by which scripts and logs know a class.
#pragma once

#include <string>
#include <typeinfo>

namespace zorvane {

// Without its namespaces and template arguments.
std::string ClassNameOf(const std::type_info& type);

}  // namespace zorvane
