/*
 * Builds the views that a claim board drives and binds their nodes to its fields: the cells, the
 * places in the picture and the effects above them. The binding has to be done before
 * ClaimBoard::InitData, which works through these references. A cell and a place with the same
 * index belong to the same piece. The insert clips made here take their timing from the flight in
 * FlyHome, so that movement, scale and sound meet at the landing.
 */
#include "foundation/sprite_manager.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/reward_widgets.h"
#include "lobby/album/claim_board.h"
#include "strings/common.h"

namespace zorvane {
namespace {

// A baked piece is half as wide again as its cell, which leaves room for its knobs.
constexpr int kJigsawColumns = 4;
constexpr float kJigsawCell = 316;
// Comes to 474, so a picture is 158 wider than its 316 grid cell and reaches over the neighbouring
// ones.
constexpr float kJigsawPiece = kJigsawCell * 1.5f;
constexpr float kStampSize = 340;
constexpr int kFlyingVolts = 8;
constexpr int kRewardMarkOrder = 20;  // above the flying volts

// Both insert clips reach their squashed scale and zero rotation at this time, when the tween in
// FlyHome ends. A fixed number here would drift apart from the flight if its length changed.
constexpr float kLanding = UIPuzzleAlbumPiece::kFlightSeconds;

// The clip handles scale and rotation while FlyHome moves the position, so the two do not compete
// for a property. With a landing at 0.5 seconds the scale peaks at 1.4 at 0.325, dips to 0.96 at
// 0.5 and settles at 1 at 0.65.
Clip JigsawInsert() {
  return Clip("PuzzleAlbum_PieceInsert")
      .Scale({{0, 0.45}, {kLanding * 0.65, 1.4, Ease::Out}, {kLanding, 0.96, Ease::In}, {kLanding + 0.15, 1}})
      .Rotation({{0, 0}, {kLanding * 0.6, -14}, {kLanding, 0}});
}

// Swells further than the jigsaw clip and settles later: 1.9 at 0.375 seconds, 0.88 at 0.5 and 1
// at 0.75.
Clip StampInsert() {
  return Clip("StampAlbum_PieceInsert")
      .Scale({{0, 0.5},
              {kLanding * 0.75, 1.9, Ease::Out},
              {kLanding, 0.88, Ease::In},
              {kLanding + 0.25, 1, Ease::OutBack}})
      .Rotation({{0, 0}, {kLanding * 0.75, 18}, {kLanding, 0}});
}

ui::View RewardMark() {
  // The label uses the same constant as the payment, so the amount shown follows the amount paid.
  // The mark starts hidden until FlyHome shows it at the landing.
  ui::View amount = ui::Row(ui::Icon(ItemSprite(EItemClass::MiniGameOpen), 100),
                            ui::Label(Format("+{0}", kVoltsPerClaim), theme::kTitle));
  return ui::Stack(theme::StarBurstEffect(320), std::move(amount) | ui::Plays(theme::RiseAndFade(170, 1.1f))) |
         ui::Float | ui::Order(kRewardMarkOrder) | ui::Hidden;
}

ui::View Place(UIPuzzleAlbumPiece& place, float side, const Clip& insert, const char* landingSound) {
  ui::View view =
      ui::Stack(ui::Icon({}, side) | ui::Float | ui::Grey | ui::Alpha(0.24f) | FIELD(place, imgGhost),
                ui::Icon({}, side) | ui::Float | ui::HasClip(insert) | FIELD(place, imgPiece) | FIELD(place, animPiece),
                RewardMark() | FIELD(place, objRewardGroup), FlyingRewardView() | FIELD(place, fxVolts));
  place.landingSound = landingSound;
  // The view has to be built before this point, because FIELD is what sets place.fxVolts.
  place.fxVolts->style.sprite = ItemSprite(EItemClass::MiniGameOpen);
  place.fxVolts->style.bursts = RewardBursts(kFlyingVolts);
  place.fxVolts->style.life = 0.95f;
  return view;
}

// The whole cell is the button; the small one in it only says so.
ui::View ClaimButton(UIPieceCell& cell, float width) {
  ui::View sign = ui::Stack(ui::Label(Localize(Str::Claim), theme::kOutlined.Sized(44))) | ui::Size(width - 12, 70) |
                  ui::Padding(12, 0) |
                  ui::Background({.color = theme::kGreen, .radius = 26, .outline = 6, .outlineColor = theme::kInk});
  // The clear fill leaves the picture visible beneath the button, with just the outline and the
  // sign on top.
  return ui::Plate({.color = kClear, .radius = 44, .outline = 10, .outlineColor = theme::kGold}) | ui::Float |
         ui::Fill | ui::With(std::move(sign) | ui::Pin(ui::kBottom, 0, 26) | ui::Plays(theme::Pulse())) |
         theme::Clickable(ACTION(cell, OnClickGet));
}

ui::View Cell(UIPieceCell& cell, Vec2 size) {
  // The shorter side sets the size of the picture: a cell of 300 by 260 gets one of 236.
  return theme::Card(ui::Icon({}, std::min(size.x, size.y) - 24) | FIELD(cell, imgPiece),
                     theme::CheckMark(68) | ui::Pin(ui::kBottomRight, -32, 38) | FIELD(cell, objActive),
                     ClaimButton(cell, size.x) | FIELD(cell, btGet)) |
         ui::Padding(0, 0, 0, 10) | ui::Size(size.x, size.y);
}

ui::View CellOf(EAlbumType type, Vec2 size) {
  if (type == EAlbumType::Puzzle) return ui::Make<UIPuzzlePieceGroup>(Cell, size) | ui::Name("uIPuzzlePieceGroups");
  if (type == EAlbumType::Recipe) return ui::Make<UIPuzzleRecipeGroup>(Cell, size) | ui::Name("uiPuzzleRecipeGroup");
  ui::View cell = ui::Make<UIStampPieceGroup>(Cell, size) | ui::Name("uIStampPieceGroups");
  cell->Get<UIStampPieceGroup>()->imgPiece->GetNode().AddName("imgStamp");
  return cell;
}

}  // namespace

ui::View PieceCellView(ClaimBoard& board, EAlbumType type, int index, Vec2 size) {
  return CellOf(type, size) | ITEM(board, cells, index);
}

ui::View JigsawView(ClaimBoard& board) {
  const auto place = [&](int index) {
    return ui::Make<UIPuzzleAlbumPiece>(Place, kJigsawPiece, JigsawInsert(), "SFX/Common/Common_SFX_Pop") |
           ui::Size(kJigsawCell) | ITEM(board, uiPuzzleAlbumPieces, index);
  };
  // Twelve pieces in four columns make three rows. The index counts from 0, so index 5 is the
  // board's place 6.
  ui::View picture = ui::Grid(kJigsawColumns, ui::Repeat(kJigsawPieces, place)) | ui::Background({Rgb(0xB99A6B)});
  return ui::Stack(ui::Stack(picture) | ui::Padding(8) | ui::Background({Rgb(0x7A4A2B), 10})) | ui::Padding(32) |
         ui::Background({.color = Rgb(0xE0A060),
                         .radius = 40,
                         .bottom = Rgb(0xC27F45),
                         .outline = theme::kOutline,
                         .outlineColor = theme::kInk});
}

ui::View StampPlaceView(ClaimBoard& board, int index) {
  // One tilt for each stamp, so index must stay below kStampsPerBook. If that constant grew, the
  // added entries would be 0 until they are given values.
  constexpr float kTilts[kStampsPerBook] = {4, -3, 5, -5, 2, -4};
  ui::View place = ui::Make<UIStampImage>(Place, kStampSize, StampInsert(), "SFX/Common/Common_SFX_Stamp") |
                   ui::Size(kStampSize) | ITEM(board, uiPuzzleAlbumPieces, index) | ui::Name("uIStampImages");
  Node& stamp = board.uiPuzzleAlbumPieces[index]->imgPiece->GetNode();
  stamp.rotation = kTilts[index];
  stamp.AddName("imgStamp");
  return place;
}

ui::View ClaimEffectsView(ClaimBoard& board) {
  ui::View counter =
      theme::Pill(ItemSprite(EItemClass::MiniGameOpen), "") | FIELD(board, imgTopIcon) | FIELD(board, txTopCount);
  // The handler that ClaimBoard::InitData sets on onParticleFinished plays this clip through the
  // icon's Animator. The icon must already be bound, which the FIELD in the line above does.
  ui::HasClip(theme::Bump())(board.imgTopIcon->GetNode());
  return ui::Stack(ui::Stack(theme::Confetti()) | ui::At(0, 500) | ui::Hidden | FIELD(board, fxComplete),
                   std::move(counter) | ui::Anchor(ui::kTopLeft) | ui::Margin(theme::kMargin, 16) |
                       ui::Plays(theme::SlideIn(0, 180)) | ui::Hidden | FIELD(board, topGroup)) |
         ui::Fill;
}

}  // namespace zorvane
