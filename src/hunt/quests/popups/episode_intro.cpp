// The banner that opens an episode of the hunt and shows what it asks for.
#include "foundation/json_manager.h"
#include "foundation/popup/chained_popup.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/quests/quest_records.h"
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "hunt/quests/popups/episode_banner.h"
#include "hunt/quests/popups/quest_popups.h"
#include "platform/log.h"
#include "strings/hunt.h"
#include "strings/quests.h"

namespace zorvane {

class PopupBoxEpisodeOpen : public ChainedPopup<PopupBoxEpisodeOpenParam> {
 public:
  void Start() override;

  Ref<Text> txChapter;
  Ref<Text> txEpisode;
  Ref<Shape> imgBG;
  // Two rows, created empty by IntroView and filled by Start once the quest's objects are known.
  std::vector<Ref<Node>> objectRows;
};

namespace {

// With two rows, the banner shows at most ten objects.
constexpr int kObjectsInRow = 5;

// The sky of each chapter's banner, in turn.
constexpr Color episodeOpenBGColors[] = {Rgb(0x3FA9F5), Rgb(0x7F8FE8), Rgb(0x3FB79A), Rgb(0xFF9F2E),
                                         Rgb(0xF277A0), Rgb(0x9A6FF0), Rgb(0x41B3DF)};

// place counts from 0 across both rows. Even places tilt by 3 and odd ones by -3, and each card
// pops in 0.07 s after the one before: place 0 at 0.35 s, place 9 at 0.98 s.
ui::View ObjectCard(int objectId, int place) {
  return theme::Card(ui::Icon(SpriteManager::GetSpriteFindObject(objectId), 210) | ui::Name("imgFOs")) |
         ui::Rotate(place % 2 ? -3 : 3) | ui::Plays(theme::PopIn().Delayed(0.35f + 0.07f * place));
}

ui::View IntroView(PopupBoxEpisodeOpen& popup) {
  const auto objectRow = [&](int i) { return ui::Row() | ui::Gap(28) | ITEM(popup, objectRows, i); };
  ui::View heading = ui::Column(
      ui::Label("", theme::kOutlined.Sized(72)) | FIELD(popup, txChapter),
      ui::Label("", theme::kBigNumber.Sized(200)) | ui::Plays(theme::PopIn().Delayed(0.15f)) | FIELD(popup, txEpisode));
  ui::View village = ui::Stack(ui::Picture("Quests/Village", 1620, 560),
                               ui::Icon("Mascot/Grumbo_Happy", 400) | ui::At(-520, -90) | ui::Plays(theme::Bob(8)));
  ui::View sky =
      ui::Column(theme::Rays(2000, kWhite.WithAlpha(0.3f)), theme::Sparkles({1300, 700}, kWhite), heading, village) |
      ui::Padding(0, 80, 0, 0) | ui::FillX | ui::Background({.color = theme::kBlue, .bottom = Rgb(0xE6F7FF)}) |
      ui::Clipped | FIELD(popup, imgBG);
  return EpisodeBannerView(popup, {"PopupBoxEpisodeOpen", "PopupBoxEpisodeClose"}, std::move(sky),
                           ui::Column(theme::Heading(Str::EpisodeFindThese), ui::Repeat(2, objectRow)) | ui::Gap(30));
}

}  // namespace

void PopupBoxEpisodeOpen::Start() {
  const FO_QuestData& quest = param.questDataJson;
  const int episode = IssuingEpisode(quest);
  // A negative number means that no episode was found for the quest. The popup then dismisses
  // itself before any text or card is set.
  if (episode < 0) {
    LogError("에피소드를 불러오는데 실패하였습니다.");
    return Dismiss();
  }
  txChapter->SetText(Localize(Str::ChapterNumber, quest.ChapterID));
  txEpisode->SetText(Localize(Str::EpisodeTitle, episode));
  // The seven colours repeat: chapter 1 takes index 0, chapter 7 index 6, and chapter 8 index 0
  // again. The lower bound gives chapter numbers below 1 the first colour instead of a negative
  // index.
  imgBG->color = episodeOpenBGColors[std::max(quest.ChapterID - 1, 0) % std::size(episodeOpenBGColors)];

  const std::vector<FO_QuestObject> needs = RowsWhere(&FO_QuestObject::QuestID, quest.QuestID);
  // Objects beyond the tenth are left out of the banner; the quest itself is not changed.
  const int count = std::min<int>(needs.size(), 2 * kObjectsInRow);
  // Up to five objects stay in one row. More are split evenly, with the odd one on top: seven
  // become four and three.
  const int inFirstRow = count > kObjectsInRow ? (count + 1) / 2 : count;
  // The comparison is itself the row index: false picks row 0 and true picks row 1.
  for (int i = 0; i < count; ++i) objectRows[i >= inFirstRow]->Add(ObjectCard(needs[i].FindObjectID, i));
  // The second row is hidden when no card went into it.
  objectRows[1]->SetActive(count > inFirstRow);
}

void RegisterEpisodeIntro() {
  RegisterPopup<PopupBoxEpisodeOpen>(PopupBoxType::PopupBoxEpisodeOpen, IntroView, [] {
    constexpr int kSampleQuest = 7;
    // If the table has no such quest, the sample falls back to a default record.
    const FO_QuestData* quest = FindRow(&FO_QuestData::QuestID, kSampleQuest);
    return PopupBoxEpisodeOpenParam{.questDataJson = quest ? *quest : FO_QuestData()};
  });
}

}  // namespace zorvane
