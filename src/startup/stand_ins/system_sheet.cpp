/*
 * Wraps a view in a canvas of its own below a service's node and, at the default order, marks that
 * canvas by name. The front check merely looks the name up, so no flag has to be reset when the
 * canvas is destroyed.
 */
#include "startup/stand_ins/system_sheet.h"

#include "engine/core/world.h"
#include "strings/online.h"

namespace zorvane {

namespace {

constexpr const char* kFrontName = "SystemInFront";

}  // namespace

Node& ShowAboveGame(Component& service, ui::View view, int order) {
  ui::View canvas = ui::ScreenCanvas(std::move(view), order) | ui::Has<UnscaledAnimation>;
  if (order == kSystemOrder) canvas->AddName(kFrontName);
  return service.GetNode().Add(std::move(canvas));
}

bool IsSystemInFront() { return World::Current().Persistent().Find(kFrontName) != nullptr; }

ui::View SystemSheet(Sprite icon, theme::Caption service, ui::Views children) {
  constexpr float kRadius = 80;  // the lower corners hang below the screen
  constexpr Color kRule = Rgb(0xE4E0EE);
  ui::View header = ui::Row(ui::Icon(icon, 110), theme::Heading(service, theme::kHeading.Left()) | ui::Grow,
                            theme::Tag(Str::StandIn, theme::kPurple)) |
                    ui::Gap(28) | ui::FillX;
  // At the bottom the padding is 110 + 80 = 190, of which 80 sink below the screen with the
  // rounded corners, so 110 stay visible.
  return theme::Overlay(ui::Column(header, ui::Plate({kRule}) | ui::Height(6) | ui::FillX, children) | ui::Gap(44) |
                        ui::Width(1620) | ui::Padding(100, 70, 100, 110 + kRadius) |
                        ui::Background({Rgb(0xFAF8FF), kRadius}) | ui::Anchor(ui::kBottom) | ui::At(0, -kRadius) |
                        ui::Plays(theme::SlideIn(0, -900, 0.25f)));
}

}  // namespace zorvane
