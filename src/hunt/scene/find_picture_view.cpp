/*
 * Puts together the picture hunt's own parts and hands them to the shared scene view. The object
 * list is built first, because the columns and the world layer then store their nodes in its
 * fields. FIELD links the finished nodes to the component that will drive them, so a part left out
 * here leaves that component with an empty Ref.
 */
#include "foundation/theme/theme.h"
#include "hunt/list/find_object_item_scroll_view.h"
#include "hunt/list/find_wembel_effect_group.h"
#include "hunt/list/object_list_view.h"
#include "hunt/quests/map_bubble.h"
#include "hunt/quests/open_map_bubble.h"
#include "hunt/quests/quest_list.h"
#include "hunt/scene/chapter_mission_button.h"
#include "hunt/scene/find_picture_manager.h"
#include "hunt/scene/hunt_scene_view.h"
#include "strings/hunt_scene.h"

namespace zorvane {
namespace {

ui::View ListView(FindObjectItemScrollView& list) {
  ui::View errands = TotalTabView(Str::HuntLeftForFriends, theme::kPurple, FIELD(list, txTotalQuestCount));
  return ObjectListView(list, std::move(errands) | FIELD(list, objQuestItemGroup));
}

ui::View NextChapterButton(FindPictureManager& scene) {
  // Starts hidden; FindPictureManager::OnEpisodeChanged shows it once the chapter is done and no
  // quest is left.
  return theme::Button(Str::HuntNextChapter, ACTION(scene, OnClickNextChapter), {.width = 660}) |
         ui::Plays(theme::Pulse()) | ui::Anchor(ui::kBottom) | ui::Margin(0, kObjectListHeight + 290) |
         ui::Has<OverTheMap> | FIELD(scene, objNextChapterButton) | ui::Hidden;
}

}  // namespace

ui::View FindPictureView(FindPictureManager& scene) {
  HuntSceneParts parts{.objectList =
                           ui::Make<FindObjectItemScrollView>(ListView) | ui::Name("findObjectItemScrollView")};
  // Fetched while parts still holds the list, since parts is moved away in the last line.
  auto& list = *parts.objectList->Get<FindObjectItemScrollView>();

  parts.leftColumn = QuestListView();
  // The quest list makes this node itself, so it is looked up in the finished column instead of
  // being linked with FIELD.
  list.uiFindObjectGroupCollection = parts.leftColumn->Get<FPQuestListGroup>()->questGroupCollection->GetNode();
  parts.rightColumn = ui::Column(ChapterMissionButtonView() | FIELD(list, uiTazzelButton)) | ui::Gap(60) |
                      ui::Align(ui::kTopRight) | FIELD(scene, transCornerButtons);
  parts.overlay = ui::Stack(NextChapterButton(scene)) | ui::Fill;
  parts.world = ui::Stack(
      OpenMapBubbleView(),
      ui::ScreenCanvas(ui::Stack() | ui::Has<FindWembelEffectGroup> | FIELD(list, findWembelEffectGroup), -1));
  return HuntSceneView(scene, std::move(parts));
}

}  // namespace zorvane
