/*
 * Starts a whole game on a throwaway data folder and brings its player late into a chapter by
 * writing the progress into the user's records instead of playing up to it. InLobby makes the
 * device, renderer and game and keeps them for as long as `measure` runs; the frame functions
 * reach them through World::Current and Renderer::Current. Each frame moves the game on by a
 * sixtieth of a second, however long it really took.
 */
#include "lobby_player.h"

#include <thread>

#include "app/game.h"
#include "engine/draw/renderer.h"
#include "foundation/json_manager.h"
#include "foundation/popup/popup_box.h"
#include "foundation/quests/quest_records.h"
#include "foundation/scenes.h"
#include "foundation/user_manager.h"
#include "platform/device.h"
#include "platform/files.h"

namespace zorvane::bench {
namespace {

// A player late in the chapter, with every area open.
void ReachLobby(int chapter) {
  constexpr int kLastEpisode = 13;
  User().isPushPopup = true;
  FramesUntil([] { return CurrentScene() == ESceneType::Lobby; });
  PUserInfo& info = User().userInfo;
  info.isGuideFindPicture = info.isGuideEnergy = info.isGuidePuzzleItem = true;
  info.currentChapter = chapter;
  PFindObjectInfo& hunt = User().findObjectInfo;
  FindOrAdd(hunt.currentChapterData, &PFindChapterData::iChapter, chapter).iEpisode = kLastEpisode;
  for (const FO_MapOpen& area : RowsWhere(&FO_MapOpen::ChapterID, chapter)) hunt.mapOpenIDs.push_back(area.MapOpenID);
  for (const FO_QuestData& quest : RowsWhere(&FO_QuestData::ChapterID, chapter)) {
    if (quest.QuestType != EQuestType::Default) continue;
    // Default quests of the last episode are held, those of other episodes count as cleared, and
    // quests of other types are left alone.
    if (IssuingEpisode(quest) == kLastEpisode) {
      HoldQuest(quest, chapter);
    } else {
      hunt.clearQuestIds.push_back(quest.QuestID);
    }
  }
  Settle();
  Draw();
}

}  // namespace

void Frame() { World::Current().RunFrame(kFrameSeconds); }

void Draw() { Renderer::Current().Rasterise(Renderer::Current().BuildFrame()); }

void FramesUntil(const std::function<bool()>& done) {
  while (!done()) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Settle() {
  constexpr int kFrames = 120;
  for (int i = 0; i < kFrames; ++i) {
    PopupBox::Instance().AllClose();
    Frame();
  }
}

void InLobby(int chapter, WindowSize size, const std::function<void()>& measure) {
  // Destroyed in reverse order: the game goes first and the folder last.
  const TemporaryFolder folder;
  const Device device({.dataFolder = folder.Path(), .scriptedUtc = DateTime(2026, 3, 2, 3)});
  const Renderer renderer;
  Game game(1);
  game.SetWindowSize(size.width, size.height);
  ReachLobby(chapter);
  measure();
}

}  // namespace zorvane::bench
