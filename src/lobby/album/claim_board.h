// What the popups of all three collections have in common: a cell for each piece, a place for it in the book's picture,
// and the show of a claim, in which the piece drops into its place and volts fly to a counter.
#pragma once

#include <vector>

#include "engine/anim/particle_emitter.h"
#include "engine/ui/view.h"
#include "lobby/album/collection.h"

namespace zorvane {

// The cell from which a piece is claimed.
class UIPieceCell : public Component {
 public:
  void InitData(Sprite picture, Action claim);
  void Reflash(bool isClaimed, bool isWaiting);
  void OnClickGet() { actGet(); }

  Ref<Node> objActive;  // the claimed mark
  Ref<Image> imgPiece;
  Ref<Node> btGet;

 private:
  Action actGet;
};

class UIPuzzlePieceGroup final : public UIPieceCell {};
class UIPuzzleRecipeGroup final : public UIPieceCell {};
class UIStampPieceGroup final : public UIPieceCell {};

// A piece's place in the book. Until the piece is claimed a faint copy of it shows there.
class UIPuzzleAlbumPiece : public Component {
 public:
  static constexpr float kFlightSeconds = 0.5f;

  void InitData(Sprite picture, bool isClaimed);
  // Flies the piece in from that point of the world.
  void Insert(Vec2 from);

  Ref<Image> imgGhost;
  Ref<Image> imgPiece;
  Ref<Animator> animPiece;
  Ref<Node> objRewardGroup;
  Ref<ParticleEmitter> fxVolts;
  const char* landingSound = "";

 private:
  Routine FlyHome();
};

class UIStampImage final : public UIPuzzleAlbumPiece {};

class ClaimBoard : public Component {
 public:
  // Shows that book. Cells and places beyond its pieces are hidden.
  void InitData(EAlbumType type, int bookId);
  // Announces a completed book now if it still waits for its last piece to land. For a popup that is closing.
  void Finish();

  Subject<> onCompleted;

  // Both in the order of the pieces.
  std::vector<Ref<UIPieceCell>> cells;
  std::vector<Ref<UIPuzzleAlbumPiece>> uiPuzzleAlbumPieces;
  Ref<Node> topGroup;
  Ref<Image> imgTopIcon;
  Ref<Text> txTopCount;
  Ref<Node> fxComplete;

 private:
  void OnGet(int place);
  void ReflashCell(int place);
  void OnBoltEffectFirstEnd();
  Routine ShowVoltCounter();
  Routine Celebrate();

  const Collection* collection = nullptr;
  int book = 0;
  Handle counterEffect;
  bool isCompletionDue = false;
};

// The pieces of a book's popup. Each binds itself to `board`; `index` counts from 0.
ui::View PieceCellView(ClaimBoard& board, EAlbumType type, int index, Vec2 size);
ui::View JigsawView(ClaimBoard& board);
ui::View StampPlaceView(ClaimBoard& board, int index);
// Lies over the whole screen.
ui::View ClaimEffectsView(ClaimBoard& board);

}  // namespace zorvane
