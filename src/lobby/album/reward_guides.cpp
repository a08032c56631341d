/*
 * Builds the popups that explain what finishing a book gives. The album bonuses come from one
 * table, kBonuses: RegisterRewardGuides registers a popup for each row, and ShowAlbumBonusGuide
 * finds the row for a chapter and opens its popup by type. Those popups share BonusView, which
 * takes words and icon from the row and progress from the player's records. The recipe popup has
 * its own view, whose empty images and state text its Start fills in.
 */
#include "lobby/album/reward_guides.h"

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/params/dialog_params.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/arcade_tables.h"
#include "foundation/tables/catch_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"
#include "lobby/album/collection.h"
#include "strings/collections.h"
#include "strings/common.h"

namespace zorvane {
namespace {

// RecipeRewardView makes this many cards and Start fills as many from the three RewardProfile
// columns, so the number must change together with that list. With 4, the last profile id would be
// 0, as C++ zero-fills the rest of the array.
constexpr int kProfilesPerRecipe = 3;

struct Bonus {
  PopupBoxType popup;
  void (*registerPopup)(const Bonus&);
  int chapter;
  int secondChapter;  // gives the same once more; 0 for none
  const char* icon;
  StringId name;
  StringId description;
};

// The album that earns the bonus, and how far the player has got with it.
ui::View AlbumLine(int chapter) {
  const Collection& albums = Collection::Of(EAlbumType::Puzzle);
  const auto name = albums.NameOf(chapter);
  // BonusView passes secondChapter even when it is 0, so a chapter without a name has to give an
  // empty view rather than fail.
  if (!name) return {};
  const int claimed = albums.CountClaimed(chapter);
  ui::View bar = theme::Bar(theme::kGold, 64, Format("{0}/{1}", claimed, kJigsawPieces)) | ui::FillX;
  bar->Get<Gauge>()->SetProgress(claimed, kJigsawPieces);
  // The mark follows the list of earned abilities, not the count, so a full bar alone does not
  // replace the lock.
  ui::View state = Contains(User().findObjectInfo.clearCollectionAbility, chapter) ? theme::CheckMark(120)
                                                                                   : ui::Icon("Album/Lock", 120);
  return theme::Card(
             ui::Row(theme::Banner(albums.Cover(chapter), 240, 180),
                     ui::Column(theme::Note(*name, theme::kLabel.Left()) | ui::FillX, bar) | ui::Gap(12) | ui::Grow,
                     state) |
             ui::Gap(28) | ui::FillX) |
         ui::FillX;
}

// A bonus with two albums takes its game from the first: the row for chapters 3 and 6 shows the
// picture and name of chapter 3's game. The confetti starts hidden, and AlbumBonusGuide::Start
// shows it only if isReward is set.
ui::View BonusView(AlbumBonusGuide& popup, const Bonus& bonus) {
  const EGamePackType game = DataManager::GetPuzzleAlbumPackType(bonus.chapter);
  ui::View medal =
      ui::Stack(ui::Icon(bonus.icon, 220) | ui::Plays(theme::Pulse()), theme::Sparkles({420, 380})) | ui::Size(340) |
      ui::Background({.color = theme::kCream, .radius = kRound, .outline = 18, .outlineColor = theme::kGold}) |
      ui::Plays(theme::PopIn().Delayed(0.2f));
  ui::View picture = ui::Picture(ArcadeGamePicture(game), 1140, 760) |
                     ui::With(theme::Tag(ArcadeGameName(game)) | ui::Scale(1.2f) | ui::Pin(ui::kTop)) |
                     ui::With(std::move(medal) | ui::Pin(ui::kBottom, 0, 20));
  return theme::Sheet({.title = Str::AlbumBonusTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kPurple},
                      std::move(picture) | ui::Margin(0, 30, 0, 140),
                      theme::Heading(bonus.name, theme::kHeading.Sized(84)), theme::Note(bonus.description),
                      theme::Well(theme::Note(Str::FinishAlbumToEarn, theme::kLabel.Sized(48)),
                                  AlbumLine(bonus.chapter), AlbumLine(bonus.secondChapter)) |
                          ui::FillX,
                      theme::Button(Str::Ok, ACTION(popup, OnClickClose))) |
         ui::With(ui::Stack(theme::Confetti()) | ui::At(0, 600) | ui::Hidden | FIELD(popup, objFxGet));
}

// Gives each popup class a function of the same signature, so that the table can hold it. The view
// callback keeps a reference to the row, which must outlive the registration; the rows of kBonuses
// do, being static. The parameter made here has isReward on, while ShowAlbumBonusGuide passes one
// with it off.
template <class Guide>
void RegisterAs(const Bonus& bonus) {
  RegisterPopup<Guide>(
      bonus.popup, [&bonus](Guide& popup) { return BonusView(popup, bonus); },
      [] { return PopupBoxGuideAndRewardParam{.isReward = true}; });
}

// Chapters 6 and 9 appear only as a secondChapter. The lookup takes the first match, so a chapter
// belongs in one row only.
constexpr Bonus kBonuses[] = {
    {PopupBoxType::PopupBoxWRGuideAndReward, RegisterAs<PopupBoxWRGuideAndReward>, 1, 0, "Icon/fuel-pump",
     Str::BonusFuelGauge, Str::BonusFuelGaugeDesc},
    {PopupBoxType::PopupBoxRSPGuideAndReward, RegisterAs<PopupBoxRSPGuideAndReward>, 2, 0, "Icon/sparkling-heart",
     Str::BonusLife, Str::BonusRspLifeDesc},
    {PopupBoxType::PopupBoxZiz007GuideAndReward, RegisterAs<PopupBoxZiz007GuideAndReward>, 3, 6, "Icon/sparkling-heart",
     Str::BonusLife, Str::BonusSpyLifeDesc},
    {PopupBoxType::PopupBoxWemtrisGuideAndReward, RegisterAs<PopupBoxWemtrisGuideAndReward>, 4, 0,
     "Icon/counterclockwise-arrows-button", Str::BonusPieceChange, Str::BonusPieceChangeDesc},
    {PopupBoxType::PopupBoxWaitlistGuideAndReward, RegisterAs<PopupBoxWaitlistGuideAndReward>, 5, 0, "Icon/stopwatch",
     Str::BonusExtraSecond, Str::BonusExtraSecondDesc},
    {PopupBoxType::PopupBoxWRGuideAndReward2, RegisterAs<PopupBoxWRGuideAndReward2>, 7, 0, "Album/GoldCarrot",
     Str::BonusGoldCarrots, Str::BonusGoldCarrotsDesc},
    {PopupBoxType::PopupBoxRhythmGuideAndReward, RegisterAs<PopupBoxRhythmGuideAndReward>, 8, 9, "Icon/sparkling-heart",
     Str::BonusLife, Str::BonusRhythmLifeDesc},
};

ui::View RecipeRewardView(PopupBoxRecipeGuideAndReward& popup) {
  const auto profile = [&](int i) {
    // The cards pop in one after another, with delays of 0.15, 0.3 and 0.45.
    return theme::Card(ui::Icon({}, 300) | ui::Plays(theme::PopIn().Delayed(0.15f * (i + 1))) |
                       ITEM(popup, imgProfiles, i));
  };
  ui::View frame =
      ui::Stack(theme::Rays(760), theme::Glow(420),
                ui::Icon({}, 460) | ui::Plays(theme::Sway()) | FIELD(popup, imgFrame), theme::Sparkles({700, 460}));
  return theme::Sheet({.title = Str::RecipeRewardTitle,
                       .close = ACTION(popup, OnClickClose),
                       .ribbon = theme::kPink,
                       .mascot = "Mascot/Wembel_Happy"},
                      std::move(frame) | ui::Size(900, 520), theme::Heading(Str::ItemFrame, theme::kLabel),
                      theme::Well(ui::Row(ui::Repeat(kProfilesPerRecipe, profile)) | ui::Gap(28),
                                  theme::Heading(Str::ItemProfile, theme::kLabel)),
                      theme::Note("") | FIELD(popup, txState), theme::Button(Str::Ok, ACTION(popup, OnClickClose)));
}

}  // namespace

void ShowAlbumBonusGuide(int chapter) {
  for (const Bonus& bonus : kBonuses) {
    // The test for a positive chapter keeps 0 from matching the rows whose secondChapter is 0.
    // Chapter 6 passes the first two rows and matches the third by its secondChapter, so it opens
    // the same popup as chapter 3. Chapter 0 or 10 matches nothing and gets the notice.
    if (chapter == bonus.chapter || (chapter > 0 && chapter == bonus.secondChapter)) {
      ShowPopup(bonus.popup, OnLayer(PopupCanvasType::Popup_Middle, PopupBoxGuideAndRewardParam{}));
      return;
    }
  }
  ShowNotice(Localize(Str::AbilityComingSoon));
}

Sprite ArcadeGamePicture(EGamePackType game) {
  return Sprite::Find(Format("MiniGame/MapImage/Map_Minigame{0:00}", game));
}

std::string ArcadeGameName(EGamePackType game) {
  const GamePackData* pack = FindRow(&GamePackData::GamePackType, game);
  return pack ? Localize(StringId{pack->NameID}) : "";
}

// A chapter without a reward row dismisses the popup before any image is touched. Whether the
// reward was already given changes only the state text.
void PopupBoxRecipeGuideAndReward::Start() {
  const Catch_RecipeReward* reward = FindRecipeReward(param.iChapterID);
  if (!reward) {
    Dismiss();
    return;
  }
  imgFrame->SetSprite(SpriteManager::GetSpriteFrame(reward->RewardFrame));
  const int profiles[kProfilesPerRecipe] = {reward->RewardProfile1, reward->RewardProfile2, reward->RewardProfile3};
  for (int i = 0; i < kProfilesPerRecipe; ++i) imgProfiles[i]->SetSprite(SpriteManager::GetSpriteProfile(profiles[i]));
  const bool isPaid = Contains(User().catchWembel.recipeRewardDone, param.iChapterID);
  txState->SetText(Localize(isPaid ? Str::RecipeRewardOwned : Str::RecipeRewardPreview));
}

void RegisterRewardGuides() {
  // The loop must go by reference: each registration keeps the address of its row, and a copy made
  // by the loop would be gone when the popup is built.
  for (const Bonus& bonus : kBonuses) bonus.registerPopup(bonus);
  RegisterPopup<PopupBoxRecipeGuideAndReward>(PopupBoxType::PopupBoxRecipeGuideAndReward, RecipeRewardView,
                                              [] { return PopupBoxRecipeGuideAndRewardParam{.iChapterID = 1}; });
}

}  // namespace zorvane
