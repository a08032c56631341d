/*
 * Derives both folders from the path of the running executable.
 */
#include "platform/install_paths.h"

#include <filesystem>

#include "platform/files.h"

namespace zorvane {
namespace {

std::string ProgramFolder(std::string_view name) {
  std::error_code error;
  // Two parents up: /opt/game/bin/run gives /opt/game. A link that cannot be read gives an empty
  // prefix, not an exception.
  const std::string prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  const std::string installed = JoinPath(JoinPath(prefix, "share/zorvane"), name);
  return FolderExists(installed) ? installed : JoinPath(prefix, name);
}

}  // namespace

std::string ContentFolder() { return ProgramFolder("content"); }
std::string ConfigFolder() { return ProgramFolder("config"); }

}  // namespace zorvane
