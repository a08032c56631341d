// The game's event bus: the subjects through which scenes, popups and services tell each other what happened.
// UserManager is the one instance.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/subject.h"
#include "engine/math.h"
#include "foundation/enums.h"

namespace zorvane {

class FindObject;
class FindObjectCatch;
class FONpcObject;
class Node;
class WemtrisPiece;

struct GameEvents {
  // To the lobby.
  Subject<> OnDiaReflash;
  Subject<> OnProfileFrameChanged;
  Subject<int /*chapter*/> OnChangedChapterLobby;
  Subject<> OnFOSceneIn;             // enter the hunt
  Subject<> OnFOSceneCatchWembelIn;  // enter catch mode
  Subject<> OnGamePackMove;          // open the arcade hall

  // The albums.
  Subject<EAlbumType> OnAlbumOpen;
  Subject<> OnAlbumRedDotCheck;
  Subject<int /*stamp*/> OnStampReflash;
  Subject<> OnStampAlbumAlramReflash;

  // The hunt and catch mode.
  Subject<> OnFOLobby;  // leave for the lobby
  Subject<> OnFOScrollViewReflash;
  Subject<> OnFOEpisodeReflash;
  Subject<Ref<FindObject>> OnFindObjectSelect;
  Subject<Ref<FindObjectCatch>> OnFindObjectCatchSelect;
  Subject<Ref<Node> /*anchor*/, int /*chapter*/> OnFOWembelKeyUIChanged;
  Subject<> OnMapHiddenViewReflash;
  Subject<int /*npc*/, std::function<void(Ref<FONpcObject>)> /*answer*/> OnFOGetNpc;
  Subject<> OnItemMagnifier;
  Subject<> OnTazzelReflash;
  Subject<> OnNewYearRepeatQuestClockUse;
  Subject<> OnBonusStageStart;
  Subject<> OnCatchWembelMagnifierGuide;

  // Their camera.
  Subject<float /*size*/> OnFOCameraSizeChanged;
  Subject<std::vector<Vec2> /*bound*/> OnFOCameraChanged;
  Subject<> OnFOCameraChangedSimple;
  Subject<Vec2 /*target*/, float /*size*/, ECameraMoveType> OnFindObjectCameraMove;
  Subject<> OnFindObjectCameraMoveDone;
  Subject<Vec2> OnFOStartCameraMove;
  Subject<> OnFOCamaraMoveDefault;

  // The events and the arcade.
  Subject<int /*npc*/> OnEventFindWembel;
  Subject<> OnReflashEventQuiz;
  Subject<Ref<WemtrisPiece>> OnWemtrisPiecePoint;
};

}  // namespace zorvane
