/*
 * Lays out the profile popup, the cells in its lists and the portrait that other screens can place
 * at a size of their choice. The popup stacks its two scrolling lists in the same area, and the
 * tabs decide which of them is active. Cells are not built with the popup: its Fill adds one for
 * each listed item and then sets its pictures and marks.
 */
#include "foundation/theme/theme.h"
#include "lobby/badges/notify_object.h"
#include "lobby/player/profile.h"
#include "strings/collections.h"

namespace zorvane {
namespace {

constexpr int kColumns = 4;
constexpr float kCellSide = 280;

ui::View Cell(UIProfileFrameContent& cell) {
  // The plate is clear, so only its outline and the check mark are seen. Both are bound as
  // objSelect and appear together.
  ui::View equipped = ui::Plate({.color = kClear, .radius = 44, .outline = 12, .outlineColor = theme::kGreen}) |
                      ui::Float | ui::Fill | ui::With(theme::CheckMark() | ui::Pin(ui::kBottomRight, -40, 44));
  return theme::Card(ui::Icon({}, kCellSide - 44) | FIELD(cell, imgProfileFrame),
                     std::move(equipped) | FIELD(cell, objSelect),
                     ui::Icon("Album/Lock", 88) | ui::Pin(ui::kBottomRight, -48, 58) | FIELD(cell, objLock),
                     theme::RedDot() | FIELD(cell, objNotify)) |
         ui::Padding(0, 0, 0, 10) | ui::Size(kCellSide) | theme::Clickable(ACTION(cell, OnClickSelect));
}

ui::View CellGrid() { return ui::Grid(kColumns) | ui::Gap(24) | ui::Padding(0, 28) | ui::Align(ui::kTop); }

// Its own node is a point, which is put on the middle of a cell.
ui::View Talkbox(PopupBoxProfile& popup) {
  // Pops in within 0.25, stays until 3 and has faded out by 3.3. The fade leaves the node active,
  // so showing it anew takes a Hide before the Show.
  const Clip showAWhile = Clip("Talk").Scale({{0, 0.4}, {0.25, 1, Ease::OutBack}}).Alpha({{3, 1}, {3.3, 0}});
  // The bubble hangs by its bottom edge, half a cell from the node: 280 / 2 = 140. It thus stands
  // at the cell's edge and leaves its middle free.
  ui::View bubble = theme::Bubble(theme::Note("", theme::kBody.Sized(48)) | FIELD(popup, txGetDesc)) | ui::Width(620) |
                    ui::Float | ui::Origin(ui::kBottom) | ui::At(0, kCellSide / 2);
  return ui::Stack(bubble) | ui::Plays(showAWhile) | ui::Hidden | FIELD(popup, objTalkboxGroup);
}

ui::View KindTabs(PopupBoxProfile& popup) {
  ui::View strip = theme::Tabs({{Str::TabPictures, ACTION(popup, OnClickTab, EItemClass::Profile)},
                                {Str::TabFrames, ACTION(popup, OnClickTab, EItemClass::Frame)}});
  const std::vector<Ref<Node>>& tabs = strip->Get<theme::TabBar>()->tabs;
  // The indices follow the order of the tabs above, so a reordered strip needs its dots moved too.
  tabs[0]->Add(BadgeDot(ENotifyType::Profile));
  tabs[1]->Add(BadgeDot(ENotifyType::Frame));
  return strip;
}

ui::View ProfileView(PopupBoxProfile& popup) {
  ui::View lists = ui::Stack(ui::Scroll(CellGrid() | FIELD(popup, transProfile)) | ui::Fill,
                             ui::Scroll(CellGrid() | FIELD(popup, transFrame)) | ui::Fill) |
                   ui::Grow | ui::Background({theme::kWell, 48});
  return theme::Sheet(
             {.title = Str::ProfileTitle, .close = ACTION(popup, OnClickClose), .ribbon = theme::kBlue, .height = 2330},
             ui::Stack(theme::Rays(680), PortraitView(460), theme::Sparkles({760, 400})), theme::Heading(PlayerName()),
             KindTabs(popup), lists) |
         ui::With(Talkbox(popup));
}

}  // namespace

ui::View PortraitView(float side) {
  return ui::Make<Portrait>([side](Portrait& portrait) {
    // The frame comes second so that it lies over the picture. The clip is the one that Portrait
    // plays when the look changes.
    return ui::Stack(ui::Icon({}, side) | FIELD(portrait, imgProfile), ui::Icon({}, side) | FIELD(portrait, imgFrame)) |
           ui::HasClip(theme::Bump(0.15f));
  });
}

ui::View ProfileCellView() { return ui::Make<UIProfileFrameContent>(Cell); }

void RegisterProfilePopup() { RegisterPopup<PopupBoxProfile>(PopupBoxType::PopupBoxProfile, ProfileView); }

}  // namespace zorvane
