/*
 * Makes a piece out of a shape's cells and moves it with the finger. A piece ignores presses until
 * its appear clip has called FirstInit; a press then enlarges it, puts it at the finger and fires
 * the event, Update keeps it there, and the release sends it back to its slot and fires null.
 * Whoever listens decides whether it is used up. The looks and the offsets of the blocks serve the
 * other views as well.
 */
#include "arcade/wemtris/wemtris_piece.h"

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/user_manager.h"

namespace zorvane {
namespace {

constexpr float kSlotScale = 0.5f;
constexpr float kTouchSide = 5.4f * kWemtrisCell;  // the whole slot picks even a dot up
constexpr int kHeldOrder = 10;

struct BlockLook {
  const char* picture;
  Color tint;
};
constexpr BlockLook kLooks[] = {
    {"Wemtris/Blue", Rgb(0x3F8BE8)},   {"Wemtris/Cyan", Rgb(0x3FD0D4)}, {"Wemtris/Green", Rgb(0x62C83C)},
    {"Wemtris/Purple", Rgb(0xC47BF5)}, {"Wemtris/Red", Rgb(0xF2594B)},  {"Wemtris/Yellow", Rgb(0xFFB02E)},
};

// The enum starts at 1 and the table at 0, so Blue reads the first row. The table must keep the
// enum's order.
const BlockLook& LookOf(EWemtrisBlock colour) { return kLooks[static_cast<int>(colour) - 1]; }

// From the middle of the shape's bounds.
Vec2 OffsetOf(const wemtris::PieceShape& shape, wemtris::Cell cell) {
  // In a shape three wide and two high, the corner cell {0, 0} lies at (-168, -84).
  return Vec2(cell.x - (shape.width - 1) / 2.f, cell.y - (shape.height - 1) / 2.f) * kWemtrisCell;
}

}  // namespace

EWemtrisBlock RandomBlockColour() {
  // The upper end of Range is excluded, so six looks give 0 to 5, and colours 1 to 6.
  return static_cast<EWemtrisBlock>(1 + Random::Range(0, static_cast<int>(std::size(kLooks))));
}
Sprite BlockSprite(EWemtrisBlock colour) { return LookOf(colour).picture; }
Color BlockTint(EWemtrisBlock colour) { return LookOf(colour).tint; }

// A second finger picks nothing up: the piece would follow the first.
void WemtrisPiece::OnPointerDown(const PointerEvent&) {
  if (!isFirstInitDone || Input::Current().Touches().size() > 1) return;
  isDragging = true;
  GetNode().scale = {1, 1};
  // Lifts the held piece over its neighbours; the release resets it.
  GetNode().order = kHeldOrder;
  // Moved before the event fires, so a listener already finds the piece at the finger.
  Follow();
  PlaySound("SFX/Wemtris/Wemtris_SFX_BlockSelect");
  User().OnWemtrisPiecePoint.Fire(this);
}

void WemtrisPiece::OnPointerUp(const PointerEvent&) {
  // A press that was refused never set the flag, so its release fires nothing.
  if (!std::exchange(isDragging, false)) return;
  GetNode().scale = {kSlotScale, kSlotScale};
  GetNode().order.reset();
  // Back in the slot before the event, so a drop that is not accepted needs no further work.
  GetNode().position = {};
  PlaySound("SFX/Wemtris/Wemtris_SFX_BlockDown");
  User().OnWemtrisPiecePoint.Fire(nullptr);
}

void WemtrisPiece::Update() {
  if (isDragging) Follow();
}

void WemtrisPiece::Follow() {
  GetNode().SetWorldPosition(Camera::Main().ScreenToWorld(Input::Current().PointerPosition()) + kDragLift);
}

Vec2 WemtrisPiece::CornerCellPosition() const { return GetNode().ToWorld(OffsetOf(GetShape(), {0, 0})); }

ui::View BlocksView(int iPieceNum, EWemtrisBlock colour) {
  const wemtris::PieceShape& shape = wemtris::ShapeOf(iPieceNum);
  ui::View blocks = ui::Stack() | ui::Size(shape.width * kWemtrisCell, shape.height * kWemtrisCell);
  for (const int index : wemtris::IndicesOf(shape.cells)) {
    blocks->Add(ui::Icon(BlockSprite(colour), kWemtrisCell) | ui::At(OffsetOf(shape, wemtris::CellAt(index))));
  }
  return blocks;
}

ui::View WemtrisPieceView(int iPieceNum, EWemtrisBlock colour) {
  return ui::Make<WemtrisPiece>([=](WemtrisPiece& piece) {
    piece.iPieceNum = iPieceNum;
    piece.eWemtrisBlock = colour;
    piece.minTouchSize = {kTouchSide, kTouchSide};
    // The event falls on the clip's last key: the piece can be picked up as soon as it has fully
    // appeared.
    const Clip appear = Clip("Appear").Scale({{0, 0}, {0.25, 1, Ease::OutBack}}).Event(0.25, "FirstInit");
    return BlocksView(iPieceNum, colour) | ui::Float | ui::Scale(kSlotScale) | ui::Plays(appear) |
           ui::OnEvent(ACTION(piece, FirstInit));
  });
}

}  // namespace zorvane
