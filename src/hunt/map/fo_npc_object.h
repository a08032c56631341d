// A character standing on a chapter map. Its node is the point just above its head, where its bubble points.
#pragma once

#include "engine/core/component.h"

namespace zorvane {

class FONpcObject : public Component {
 public:
  explicit FONpcObject(int id) : NpcID(id) {}

  int NpcID;
};

}  // namespace zorvane
