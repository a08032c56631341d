/*
 * Registers a builder for each of the two hunt scenes, then the guide popup, and then calls the
 * registration functions of the find, quest and catch popups.
 */
#include "hunt/hunt_scenes.h"

#include "foundation/scenes.h"
#include "hunt/catch/find_picture_catch_manager.h"
#include "hunt/catch/popups/catch_popups.h"
#include "hunt/popups/find_popups.h"
#include "hunt/popups/guide_find_picture.h"
#include "hunt/quests/popups/quest_popups.h"
#include "hunt/scene/find_picture_manager.h"

namespace zorvane {

void RegisterHuntScenes() {
  // The builder keeps no state: each run makes a new manager and adds it to the root it is given.
  RegisterScene(ESceneType::FindPicture, [](Node& root) { root.Add(ui::Make<FindPictureManager>(FindPictureView)); });
  RegisterScene(ESceneType::FindPictureCatch,
                [](Node& root) { root.Add(ui::Make<FindPictureCatchManager>(FindPictureCatchView)); });
  RegisterPopup<PopupBoxGuideFindPicture>(PopupBoxType::PopupBoxGuideFindPicture, GuideFindPictureView);
  RegisterFindPopups();
  RegisterQuestPopups();
  RegisterCatchPopups();
}

}  // namespace zorvane
