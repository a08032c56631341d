/*
 * Demangles a type's name and cuts the template arguments before the namespaces, because the
 * arguments may contain colons of their own.
 */
#include "platform/class_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace zorvane {

std::string ClassNameOf(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = demangled ? demangled : "";
  std::free(demangled);
  name = name.substr(0, name.find('<'));
  // Without a colon, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace zorvane
