// An aid for those who lay out maps; no part of play. Put maps under `transParent`: when it starts, it logs every
// placement that is drawn at an unexpected order, and copies the report to the clipboard.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace zorvane {

class HuntMap;

class FindPictureCheckManager : public Component {
 public:
  std::vector<int> iIgnoreLayers;  // the expected orders
  Ref<Node> transParent;

  // Empty when there is nothing to check, or nothing to check against.
  std::string Check() const;

  void Start() override;

 private:
  std::string CheckMap(const HuntMap& map) const;
};

}  // namespace zorvane
