/*
 * Runs one play from the intro to the payout. A press stores the piece, LateUpdate previews the
 * cells under it each frame, and the release puts those previewed cells on the board. After a
 * short delay GameEndCheck scores and breaks lines, refills empty slots and looks for a piece that
 * still fits. The slots' children are the only record of which pieces are left, and the score in
 * the tally chooses the next deal.
 */
#include "arcade/wemtris/wemtris_manager.h"

#include "arcade/frame/album_bonus.h"
#include "arcade/frame/arcade_column.h"
#include "arcade/wemtris/wemtris_board.h"
#include "arcade/wemtris/wemtris_feedback.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"

namespace zorvane {
namespace {

constexpr double kBreakDelay = 0.05;
constexpr double kReshuffleDelay = 0.2;
constexpr double kGameOverDelay = 0.1;
constexpr int kGlowingCombo = 6;
constexpr const char* kMusic[] = {"BGM/BGM_Wemtris1", "BGM/BGM_Wemtris2"};

}  // namespace

void WemtrisManager::StartGame() {
  objIntro->InitData([this] { OnClickIntroSkip(); });
  GameOverGroup->InitData([this] { GameResult(); });
  txBestScore->SetNumber(BestRecordOf(pack).highScore);
  isBonusLife = HasAlbumBonus(AlbumBonus::WemtrisPieceChange);
  // One event carries both ends of a drag: a piece when pressed, null when released.
  User().OnWemtrisPiecePoint.Subscribe(this, [this](Ref<WemtrisPiece> piece) { OnPiecePoint(piece); });
  AudioManager::Instance().PlayBGM(Random::Pick(kMusic));
}

// Runs when the intro ends too, as it is the callback given in StartGame.
void WemtrisManager::OnClickIntroSkip() {
  objIntro->Hide();
  objPlay->Show();
  AfterFirstGuide([this] { StartRoutine(WaitPlayLoading()); });
}

Routine WemtrisManager::WaitPlayLoading() {
  for (const Node* block : objPlayLoadingGroup->Children())
    block->Get<Image>()->SetSprite(BlockSprite(RandomBlockColour()));
  // No piece is dealt until the loading display is done, so nothing can be dragged before then.
  co_await ShowUntilDone(objPlayLoadingGroup);
  objChangeBlockGroup->SetActive(isBonusLife);
  BottomPieceSpawn();
}

void WemtrisManager::Update() { transRPFxGroup->MarkPress(); }

// --- Dragging and dropping ---

// After the held piece has followed the finger, so that a drop lands where the last frame showed it.
void WemtrisManager::LateUpdate() {
  // With nothing held this is null, which no slot equals, so all highlights go out.
  const Node* heldFrom = selectWemtrisPiece ? selectWemtrisPiece->GetNode().Parent() : nullptr;
  for (std::size_t i = 0; i < slots.size(); ++i) slotHighlights[i]->SetActive(slots[i].Get() == heldFrom);
  if (!selectWemtrisPiece) return board->Preview(0);
  // Kept because a released piece returns to its slot before it announces the release; by then its
  // own position no longer tells where it was dropped.
  vecLastselectWemtrisPiecePos = selectWemtrisPiece->GetNode().WorldPosition();
  board->Preview(board->CellsUnder(*selectWemtrisPiece), selectWemtrisPiece->eWemtrisBlock);
}

void WemtrisManager::OnPiecePoint(Ref<WemtrisPiece> piece) {
  if (isGameEnd) return;
  // Takes the old piece and stores the new in one step: a press selects, a release clears.
  const Ref<WemtrisPiece> released = std::exchange(selectWemtrisPiece, piece);
  // Read before the preview is wiped. The cells cannot be worked out anew here, for the piece is
  // already back in its slot.
  const wemtris::Cells put = board->Previewed();
  board->Preview(0);
  // A press ends here, and so does a release over no valid place, which leaves the piece in its
  // slot.
  if (piece || !released || !put) return;

  const EWemtrisBlock colour = released->eWemtrisBlock;
  board->Put(put, colour);
  released->GetNode().Destroy();
  After(kBreakDelay, [this, put, colour, where = vecLastselectWemtrisPiecePos] { GameEndCheck(put, colour, where); });
}

// The order matters. Lines break first, so the deal and the check see the freed cells; the refill
// comes before the check, which passes over empty slots.
void WemtrisManager::GameEndCheck(wemtris::Cells put, EWemtrisBlock colour, Vec2 where) {
  BlockBreak(put, colour, where);
  BottomPieceSpawn();
  BlockPiecePlaceCheck();
}

void WemtrisManager::BlockBreak(wemtris::Cells put, EWemtrisBlock colour, Vec2 where) {
  // Scored while the full lines are still on the board, since the tally finds them there.
  const wemtris::DropOutcome drop = tally.Drop(board->Filled(), put);
  board->Break(drop.lines, colour);
  if (drop.hasBonusCells) board->ShowBonus(put);
  if (tally.iCombo >= kGlowingCombo) {
    for (const wemtris::BreakInfo& line : drop.lines) board->Glow(line);
  }
  feedback->OnDrop(drop, tally, where);
  TrophyCheck(tally.iScore);
}

// --- The slots ---

std::vector<WemtrisPiece*> WemtrisManager::Pieces() const {
  std::vector<WemtrisPiece*> pieces;
  for (const Ref<Node>& slot : slots) {
    if (WemtrisPiece* piece = slot->GetInChildren<WemtrisPiece>()) pieces.push_back(piece);
  }
  return pieces;
}

void WemtrisManager::BottomPieceSpawn() {
  // Waits for the last slot to empty; while one piece remains, no new ones come.
  if (!Pieces().empty()) return;
  const std::vector<int> shapes = wemtris::DealShapes(wemtris::BandFor(tally.iScore), board->Filled());
  // The deal may hold fewer shapes than there are slots, so the loop follows the shapes.
  for (std::size_t i = 0; i < shapes.size(); ++i) slots[i]->Add(WemtrisPieceView(shapes[i], RandomBlockColour()));
  PlaySound("SFX/Wemtris/Wemtris_SFX_BlockOn");
}

void WemtrisManager::BottomPieceSpawnBonus() {
  // Hiding the button is what limits the bonus to one use.
  objChangeBlockGroup->Hide();
  for (const WemtrisPiece* piece : Pieces()) piece->GetNode().Destroy();
  // BottomPieceSpawn deals only into empty slots, so the old pieces must be gone before it runs.
  After(kReshuffleDelay, [this] {
    BottomPieceSpawn();
    // Without this, three new pieces that do not fit would leave a game that can neither go on nor end.
    BlockPiecePlaceCheck();
  });
}

// --- The end ---

void WemtrisManager::BlockPiecePlaceCheck() {
  const std::vector<WemtrisPiece*> pieces = Pieces();
  const auto fits = [this](const WemtrisPiece* piece) { return IsPiecePlaceable(piece->GetShape(), board->Filled()); };
  // Empty slots do not count as a loss: none_of is true for an empty list, hence the first test.
  if (!pieces.empty() && std::none_of(pieces.begin(), pieces.end(), fits)) GameEnd();
}

void WemtrisManager::GameEnd() {
  // Ends the game only once, and from here on OnPiecePoint ignores presses and releases.
  if (std::exchange(isGameEnd, true)) return;
  // Lets the next LateUpdate clear the preview and the slot's highlight.
  selectWemtrisPiece = nullptr;
  btPause->Hide();
  objChangeBlockGroup->Hide();
  feedback->OnWembelFaceAnim(EWemtrisWembelFace::End);
  After(kGameOverDelay, [this] {
    PlaySound("SFX/Common/Common_SFX_Fail");
    board->StartRoutine(board->TurnToStone());
    GameOverGroup->Show();
  });
}

void WemtrisManager::GameResult() {
  GameOverGroup->Hide();
  // Pays the longest combo of the play, not the one running at its end.
  OpenResult(PayOut(pack, {.score = static_cast<double>(tally.iScore), .count = static_cast<double>(tally.iMaxCombo)}));
}

}  // namespace zorvane
