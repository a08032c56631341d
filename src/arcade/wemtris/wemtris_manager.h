// The controller of the block puzzle, Wemtris. The player drags pieces from three slots onto the board, where full rows
// and columns break. The slots are refilled when all are empty, and the game ends when no piece in them fits.
#pragma once

#include <vector>

#include "arcade/frame/arcade_game.h"
#include "arcade/frame/effects.h"
#include "arcade/wemtris/wemtris_piece.h"

namespace zorvane {

class WemtrisBoard;
class WemtrisFeedback;

class WemtrisManager : public ArcadeGame {
 public:
  WemtrisManager() : ArcadeGame(EGamePackType::Wemtris) {}

  void Update() override;
  void LateUpdate() override;
  void OnClickIntroSkip();
  // The album's bonus: new pieces, once a play.
  void BottomPieceSpawnBonus();

  std::vector<WemtrisPiece*> Pieces() const;

  Ref<WemtrisBoard> board;
  Ref<WemtrisFeedback> feedback;
  std::vector<Ref<Node>> slots;
  std::vector<Ref<Node>> slotHighlights;  // the held piece's slot has its own shown
  Ref<AnimEndEvent> objIntro;
  Ref<Node> objPlay;
  Ref<Text> txBestScore;
  Ref<Node> objPlayLoadingGroup;
  Ref<Node> objChangeBlockGroup;
  Ref<AnimEndEvent> GameOverGroup;
  Ref<TouchEffects> transRPFxGroup;

  wemtris::Tally tally;
  bool isGameEnd = false;

 private:
  void StartGame() override;
  Routine WaitPlayLoading();
  void OnPiecePoint(Ref<WemtrisPiece> piece);
  void GameEndCheck(wemtris::Cells put, EWemtrisBlock colour, Vec2 where);
  void BlockBreak(wemtris::Cells put, EWemtrisBlock colour, Vec2 where);
  void BottomPieceSpawn();
  void BlockPiecePlaceCheck();
  void GameEnd();
  void GameResult();

  Ref<WemtrisPiece> selectWemtrisPiece;
  Vec2 vecLastselectWemtrisPiecePos;
  bool isBonusLife = false;
};

void RegisterWemtris();

}  // namespace zorvane
