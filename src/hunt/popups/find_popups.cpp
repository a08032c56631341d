/*
 * Builds and fills two popups: the objects that a quest asks for, and the card for a found album
 * piece or recipe item. Each view function lays out the nodes and binds those that vary to the
 * popup's fields; Start then fills these from param, so a field has to be bound in the view before
 * Start can use it. RegisterFindPopups ties each popup type to its view and to a function that
 * makes a param for it.
 */
#include "hunt/popups/find_popups.h"

#include "foundation/audio/audio_play.h"
#include "foundation/quests/quest_records.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/rows.h"
#include "hunt/list/find_object_group.h"
#include "strings/common.h"
#include "strings/hunt_scene.h"

namespace zorvane {
namespace {

// Any other recipeID makes the popup a recipe card, even when param carries a quest as well.
constexpr int kNoRecipe = -1;

// Takes the first need whose id is a collection id. A quest without one gives an empty sprite.
Sprite PieceOf(const FO_QuestData& quest) {
  for (const QuestNeed& need : NeedsOf<FO_QuestObject>(quest.QuestID)) {
    if (IsCollectionId(need.objectID)) return SpriteManager::GetSpriteFindObject(need.objectID);
  }
  return {};
}

ui::View ObjectListView(PopupBoxFindObjectList& popup) {
  const ui::Command close = ACTION(popup, OnClickClose);
  return theme::Sheet(
      {.title = Str::HuntFindThese, .close = close, .ribbon = theme::kOrange, .mascot = "Mascot/Grumbo_Happy"},
      theme::Note(Str::HuntFindTheseLine), ui::Grid(3) | ui::Gap(56, 24) | FIELD(popup, transContent),
      theme::Button(Str::Start, close));
}

// The title, the line and the icon are left blank here because they differ between a piece and a
// recipe; Start sets them.
ui::View CollectionView(PopupBoxFindCollection& popup) {
  const ui::Command close = ACTION(popup, OnClickClose);
  ui::View prize = ui::Stack(theme::Rays(900), theme::Glow(620), theme::Sparkles({760, 560}),
                             ui::Icon({}, 480) | FIELD(popup, imgItem) | ui::Plays(theme::Sway())) |
                   ui::Size(1100, 720) | ui::Plays(theme::PopIn().Delayed(0.1f));
  ui::View sheet = theme::Sheet(
      {.title = "",
       .ribbon = theme::kPurple,
       .mascot = "Mascot/Grumbo_Happy",
       .confetti = true,
       .titleField = FIELD(popup, txTitle)},
      prize, theme::Note("") | FIELD(popup, txLine),
      theme::ButtonRow(theme::Button(Str::HuntGoToAlbum, ACTION(popup, OnClickGoAlbum), {theme::kBlue, 600}) |
                           FIELD(popup, btGoAlbum),
                       theme::Button(Str::Ok, close)));
  sheet->AddComponent<AudioPlay>("SFX/Common/Common_SFX_Reward");
  return sheet;
}

}  // namespace

void PopupBoxFindObjectList::Start() {
  constexpr float kCellSide = 300;
  const auto lines = RowsWhere(&FO_QuestObject::QuestID, param.questID);
  ReflashRows<UIFindObjectGroup>(
      *transContent, lines.size(), [] { return FindObjectCellView(kCellSide, true); },
      [&](UIFindObjectGroup& cell, int i) { cell.InitDataPopup(lines[i]); });
}

void PopupBoxFindCollection::Start() {
  const bool isRecipe = param.recipeID != kNoRecipe;
  txTitle->SetText(Localize(isRecipe ? Str::HuntRecipeFound : Str::HuntPieceFound));
  txLine->SetText(Localize(isRecipe ? Str::HuntRecipeFoundLine : Str::HuntPieceFoundLine));
  // The album holds pieces, not recipes, so a recipe card keeps just the Ok button.
  btGoAlbum->SetActive(!isRecipe);
  if (isRecipe) {
    imgItem->SetSprite(SpriteManager::GetSpriteRecipeMini(param.recipeID));
  } else if (param.questDataJson) {
    imgItem->SetSprite(PieceOf(*param.questDataJson));
  }
}

// The lobby's target is set before OnFOLobby fires, so that a listener that reads it already finds
// the album.
void PopupBoxFindCollection::OnClickGoAlbum() {
  User().eLobbyActive = ELobbyActive::CollectionAlbam;
  Dismiss();
  User().OnFOLobby.Fire();
}

void RegisterFindPopups() {
  RegisterPopup<PopupBoxFindObjectList>(PopupBoxType::PopupBoxFindObjectList, ObjectListView,
                                        [] { return PopupBoxFindObjectListParam{.questID = 1}; });
  RegisterPopup<PopupBoxFindCollection>(PopupBoxType::PopupBoxFindCollection, CollectionView, [] {
    PopupBoxFindCollectionParam param;
    if (const auto* quest = FindRow(&FO_QuestData::QuestType, EQuestType::Collection)) param.questDataJson = *quest;
    return param;
  });
}

}  // namespace zorvane
