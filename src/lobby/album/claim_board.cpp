/*
 * Runs the claiming of pieces in a book's popup. InitData comes first: it picks the collection and
 * ties each cell to the place with the same index. A press then goes through OnGet, which lets the
 * collection change the player's records at once and only afterwards starts the show: the flight,
 * the counter and, for a finished book, the celebration. The routines therefore display what is
 * already settled and decide nothing about the payment.
 */
#include "lobby/album/claim_board.h"

#include "engine/anim/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data_manager.h"
#include "foundation/list_extras.h"
#include "foundation/user_manager.h"
#include "foundation/vibration_manager.h"

namespace zorvane {
namespace {

constexpr float kMissingPieceAlpha = 0.35f;
constexpr int kFlyingPieceOrder = 5;

constexpr double kVibrationDelay = 0.05;
constexpr int kVibrationMilliseconds = 50;
constexpr int kVibrationAmplitude = 100;
constexpr double kCounterStepSeconds = 1.5;
constexpr double kAdmireSeconds = 1;

}  // namespace

void UIPieceCell::InitData(Sprite picture, Action claim) {
  imgPiece->SetSprite(picture);
  actGet = std::move(claim);
}

void UIPieceCell::Reflash(bool isClaimed, bool isWaiting) {
  objActive->SetActive(isClaimed);
  btGet->SetActive(isWaiting);
  Node& picture = imgPiece->GetNode();
  picture.grey = !isClaimed && !isWaiting;
  picture.alpha = picture.grey ? kMissingPieceAlpha : 1;
}

void UIPuzzleAlbumPiece::InitData(Sprite picture, bool isClaimed) {
  imgGhost->SetSprite(picture);
  imgPiece->SetSprite(picture);
  imgPiece->SetActive(isClaimed);
}

void UIPuzzleAlbumPiece::Insert(Vec2 from) {
  imgPiece->Show();
  // The world position is set before FlyHome starts, since FlyHome takes the resulting local
  // position as the start of its path.
  imgPiece->GetNode().SetWorldPosition(from);
  animPiece->Play();
  StartRoutine(FlyHome());
}

Routine UIPuzzleAlbumPiece::FlyHome() {
  const Ref<Node> piece = imgPiece->GetNode();
  piece->order = kFlyingPieceOrder;
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Swoosh01");
  // Home is the local origin, so scaling the start towards zero brings the piece there: from (200,
  // -80) a progress of 0.75 gives (50, -20).
  const auto fly = [piece, start = piece->position](float progress) { piece->position = start * (1 - progress); };
  co_await Tween(kFlightSeconds, fly, Ease::Out);
  piece->order.reset();
  AudioManager::Instance().PlaySFX(landingSound);
  objRewardGroup->Show();
  fxVolts->Show();
}

void ClaimBoard::InitData(EAlbumType type, int bookId) {
  collection = &Collection::Of(type);
  book = bookId;
  txTopCount->SetNumber(User().userInfo.miniGameOpen);

  const std::vector<int> pieces = collection->PiecesOf(book);
  for (int place = 1; place <= std::ssize(cells); ++place) {
    UIPieceCell& cell = *cells[place - 1];
    UIPuzzleAlbumPiece& slot = *uiPuzzleAlbumPieces[place - 1];
    const int piece = collection->PieceAt(book, place);
    // PiecesOf leaves out hidden stamps, so their places vanish here although PieceAt still gives
    // them an id.
    if (!Contains(pieces, piece)) {
      cell.Hide();
      slot.Hide();
      continue;
    }
    cell.InitData(collection->SmallPicture(book, place), Guard([this, place] { OnGet(place); }));
    ReflashCell(place);
    slot.InitData(collection->BigPicture(book, place), collection->IsClaimed(piece));
    slot.fxVolts->target = imgTopIcon->GetNode();
    slot.fxVolts->onFirstFinished.Subscribe(this, [this] { OnBoltEffectFirstEnd(); });
    slot.fxVolts->onParticleFinished.Subscribe(this, [this] { imgTopIcon->GetNode().Get<Animator>()->Play(); });
  }
}

void ClaimBoard::ReflashCell(int place) {
  const int piece = collection->PieceAt(book, place);
  cells[place - 1]->Reflash(collection->IsClaimed(piece), collection->IsWaiting(piece));
}

void ClaimBoard::OnGet(int place) {
  const ClaimResult result = collection->Claim(book, collection->PieceAt(book, place));
  ReflashCell(place);
  if (result == ClaimResult::NotPaid) return;

  uiPuzzleAlbumPieces[place - 1]->Insert(cells[place - 1]->GetNode().WorldPosition());
  After(kVibrationDelay, [] { VibrationManager::Instance().Vibrate(kVibrationMilliseconds, kVibrationAmplitude); });
  // Without this stop, after claims at 0 and 2 seconds the first routine would hide the counter at
  // 3 seconds, though the second needs it until 5.
  counterEffect.Stop();
  counterEffect = StartRoutine(ShowVoltCounter());
  DataManager::Instance().OnReflashRewardCount.Fire(EItemClass::MiniGameOpen);
  if (result == ClaimResult::BookCompleted) StartRoutine(Celebrate());
}

void ClaimBoard::OnBoltEffectFirstEnd() { AudioManager::Instance().OnSFXGetSound(EItemClass::MiniGameOpen); }

Routine ClaimBoard::ShowVoltCounter() {
  topGroup->Show();
  // The text keeps its previous number for this step. A volt emitted as the piece lands at 0.5
  // seconds lives for 0.95, so it ends at 1.45, just before the number changes.
  co_await Seconds(kCounterStepSeconds);
  txTopCount->SetNumber(User().userInfo.miniGameOpen);
  co_await Seconds(kCounterStepSeconds);
  topGroup->Hide();
}

// The reward is paid already. Its popup waits, so that it does not cover the last piece as it lands.
Routine ClaimBoard::Celebrate() {
  isCompletionDue = true;
  co_await Seconds(UIPuzzleAlbumPiece::kFlightSeconds);
  fxComplete->Show();
  AudioManager::Instance().PlaySFX("SFX/Common/Common_SFX_Fanfare");
  co_await Seconds(kAdmireSeconds);
  Finish();
}

void ClaimBoard::Finish() {
  // The exchange clears the flag before firing, so a popup that closes early and the routine that
  // ends later announce the book once between them.
  if (std::exchange(isCompletionDue, false)) onCompleted.Fire();
}

}  // namespace zorvane
