// `check-map [ORDER]...` runs the map checker on the map of the present hunt or catch scene, and answers its report.
// A placement that is drawn at none of the orders (by default 0) is an error in the log.
#include "hunt/map/find_picture_check_manager.h"
#include "playtest/command.h"
#include "playtest/selector.h"

namespace zorvane::playtest {
namespace {

Json CheckMap(Stage&, const Arguments& arguments) {
  FindPictureCheckManager checker;
  checker.transParent = FindNode("FindFieldView");
  for (std::size_t i = 0; i < arguments.Count(); ++i) {
    checker.iIgnoreLayers.push_back(static_cast<int>(arguments.Number(i)));
  }
  if (checker.iIgnoreLayers.empty()) checker.iIgnoreLayers = {0};
  return checker.Check();
}

const Command command("check-map", CheckMap);

}  // namespace
}  // namespace zorvane::playtest
