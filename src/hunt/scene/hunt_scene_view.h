// The layout that both hunt scenes share. Each scene hands in the parts that are its own; any may be left out.
#pragma once

#include "engine/ui/view.h"

namespace zorvane {

class HuntSceneManager;

struct HuntSceneParts {
  ui::View objectList;   // with an ObjectList on its root
  ui::View world;        // bubbles that stand on the map
  ui::View leftColumn;   // below the chapter's label
  ui::View rightColumn;  // below the settings button
  ui::View overlay;      // covers the screen, above the controls
};

ui::View HuntSceneView(HuntSceneManager& scene, HuntSceneParts parts);

}  // namespace zorvane
