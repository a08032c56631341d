/*
 * Builds buttons from two painted layers: a base with the shadow, outline and darker lip, and a
 * named face above it that holds the content. The button builders size their content, wrap it with
 * Slab and pass it to Pressable, which adds the click through Clickable. Tabs and the switch use
 * Clickable directly and show their state by choosing between two looks that both exist from the
 * start.
 */
#include "foundation/theme/buttons.h"

#include "engine/draw/painter.h"
#include "foundation/audio/audio_manager.h"

namespace zorvane::theme {
namespace {

constexpr float kLipShare = 0.12f;
constexpr float kShadowDrop = 15;
constexpr float kLargestRadius = 60;
constexpr float kTabHeight = 140;
// A face keeps its content clear of its rounded ends: a fifth of its height, and no more once its corners stop growing,
// so that a tall button's words have its whole width.
constexpr float kLargestSidePadding = kLargestRadius * 0.6f;

// A third of the height up to the cap: 140 gives about 46.7, while 180 and more give 60.
float RadiusOf(float height, bool round) { return round ? kRound : std::min(height / 3, kLargestRadius); }

// The height must be a real number, as the lip, radius and padding are worked out from it; only
// the width may be Box::kAuto. A height of 180 gives a lip of 21.6, a radius of 60 and a side
// padding of 36.
ui::View Slab(ui::View content, Color color, Vec2 size, bool round) {
  const float radius = RadiusOf(size.y, round);
  const float lip = size.y * kLipShare;
  // Each fill covers part of the one before, so shadow, outline and lip must keep this order. The
  // fill is darkened while painting, so base and face can be given the same colour.
  const auto base = [radius](Painter& painter, const Rect& rect, Color fill) {
    painter.FillRect(rect.Moved({0, -kShadowDrop}), kShadow, radius + kOutline);
    painter.FillRect(rect, kInk, radius + kOutline);
    painter.FillRect(rect.Grown(-kOutline), Darker(fill), radius);
  };
  const auto face = [radius, round](Painter& painter, const Rect& rect, Color fill) {
    constexpr Color kGloss = kWhite.WithAlpha(0.25f);
    if (round) {
      painter.FillEllipse(rect, fill);
      painter.FillEllipse({rect.At({0.14, 0.46}), rect.At({0.86, 0.94})}, kGloss);
    } else {
      painter.FillRect(rect, fill, radius);
      painter.FillRect({rect.At({0, 0.54}) + Vec2{14, 0}, rect.max - Vec2{14, 10}}, kGloss, radius * 0.7f);
    }
  };
  // The extra bottom padding lifts the face and leaves the lip showing below it. The face must
  // stay a direct child of the base, because SetButtonColor goes from one to the other.
  return ui::Stack(
             ui::Stack(content) | ui::Fill | ui::Padding(round ? 0 : std::min(size.y / 5, kLargestSidePadding), 0) |
             ui::Background(face, color, Drawing::Reads::OnlyWhatItIsGiven) | ui::Name(zorvane::Button::kFaceName)) |
         ui::Size(size.x, size.y) | ui::Padding(kOutline, kOutline, kOutline, kOutline + lip) |
         ui::Background(base, color, Drawing::Reads::OnlyWhatItIsGiven);
}

ui::View Pressable(ui::View slab, const ui::Command& command) {
  slab = std::move(slab) | Clickable(command);
  // Comes after Clickable, which sets up the Button. The face sinks by 80 percent of the lip,
  // 17.28 at a height of 180, so a strip of lip stays visible.
  slab->Get<zorvane::Button>()->sinkDepth = slab->GetBox().size.y * kLipShare * 0.8f;
  return slab;
}

ui::View TabView(TabBar& bar, int index, const TabBar::Tab& tab, Color color) {
  // Selecting first lets the tab's handler see the new Selected(). Tapping the tab that is already
  // selected runs its command again.
  const auto select = [&bar, index, run = tab.command.run] {
    bar.Select(index);
    if (run) run();
  };
  // The flat caption and the raised slab share one place, and Select shows one of them.
  return ui::Stack(ui::Label(tab.caption.text, kLabel.Sized(58).Colored(kFaintInk)) | ui::Margin(16, 0) |
                       ITEM(bar, flat, index),
                   Slab(ui::Label(tab.caption.text, kOutlined.Sized(58)), color, {Box::kAuto, kTabHeight}, false) |
                       ui::FillX | ITEM(bar, raised, index)) |
         ui::Grow | ui::FillY | Clickable({tab.command.name, &bar, select}) | ITEM(bar, tabs, index);
}

}  // namespace

ui::View Button(Caption caption, const ui::Command& command, const ButtonStyle& style) {
  // At a height of 180 the icon is 100.8 and the caption 73.8.
  ui::View icon = style.icon ? ui::Icon(style.icon, style.height * 0.56f) : ui::View();
  return ButtonWith(ui::Row(icon, ui::Label(caption.text, kOutlined.Sized(style.height * 0.41f))) | ui::Gap(16),
                    command, style);
}

ui::View ButtonWith(ui::View content, const ui::Command& command, const ButtonStyle& style) {
  return Pressable(Slab(std::move(content), style.color, {style.width, style.height}, false), command);
}

ui::View RoundButton(Sprite icon, const ui::Command& command, Color color, float size) {
  return Pressable(Slab(ui::Icon(icon, size * 0.6f), color, {size, size}, true), command);
}

ui::View RoundButton(Sign sign, const ui::Command& command, Color color, float size) {
  return Pressable(Slab(Symbol(sign, size * 0.5f), color, {size, size}, true), command);
}

ui::View CloseButton(const ui::Command& command) { return RoundButton(Sign::Cross, command, kRed, 150); }

ui::View MenuButton(Sprite icon, Caption caption, const ui::Command& command, Color color, float size,
                    float captionWidth) {
  // At size 170 the icon is 95.2, the disc 122.4 and a tag without a captionWidth 204 wide.
  ui::View picture =
      ui::Stack(ui::Icon(icon, size * 0.56f)) | ui::Size(size * 0.72f) | ui::Background({kCream, kRound});
  ui::View button = Pressable(Slab(std::move(picture), color, {size, size}, true), command);
  if (!caption.given) return button;
  // A caption too long for one line takes two rather than shrink below what can be read; the second goes up over the
  // button, not down into what lies below it.
  ui::View tag = ui::Stack(ui::Label(caption.text, kTagText.Wrapped()) | ui::FillX) | ui::Padding(10, 2) |
                 ui::Width(captionWidth > 0 ? captionWidth : size * 1.2f) | ui::MinSize(0, 60) |
                 ui::Background({kInk, kRound});
  return std::move(button) | ui::With(std::move(tag) | ui::Pin(ui::kBottom, 0, -6));
}

ui::Modifier Clickable(const ui::Command& command) {
  // The command is copied, since the modifier may be applied after the caller's command is gone.
  // An empty command still gets the click sound.
  return ui::Modifier([command](Node& node) {
    // The sound goes first, since the handler may destroy the button.
    ui::Tappable(node);
    node.Get<zorvane::Button>()->onClick.Subscribe(&node, [] { AudioManager::Instance().PlaySFX(kClickSound); });
    ui::OnClick(command)(node);
  });
}

// The button must be one built by Slab: its face is found by name, and the face's parent is the
// base.
void SetButtonColor(Node& button, Color color) {
  Node& face = *button.Find(zorvane::Button::kFaceName);
  face.Get<Drawing>()->color = face.Parent()->Get<Drawing>()->color = color;
}

// Runs no command. Both lists need an entry for each tab, and an index outside them leaves all
// tabs flat.
void TabBar::Select(int index) {
  selected = index;
  for (int i = 0; i < std::ssize(tabs); ++i) {
    raised[i]->SetActive(i == index);
    flat[i]->SetActive(i != index);
  }
}

ui::View Tabs(const std::vector<TabBar::Tab>& tabs, Color color) {
  return ui::Make<TabBar>([&](TabBar& bar) {
    ui::View strip = ui::Row(ui::Repeat(tabs.size(), [&](int i) { return TabView(bar, i, tabs[i], color); }));
    // Must follow the building of the strip, which fills the lists that Select walks.
    bar.Select(0);
    return std::move(strip) | ui::FillX | ui::Height(kTabHeight) | ui::Background({kWell, RadiusOf(kTabHeight, false)});
  });
}

ui::View Switch(const ui::Command& command, const ui::FieldBinder& onFace) {
  // The knob keeps the same gap at the end as above and below: 230 / 2 - 55 - 96 / 2 = 12, and
  // (120 - 96) / 2 = 12.
  constexpr float kKnobTravel = 55;
  const auto face = [](Color color, float knobX) {
    ui::View knob =
        ui::Plate({.color = kWhite, .radius = kRound, .outline = kOutline, .outlineColor = kInk}) | ui::Size(96);
    return ui::Plate({.color = color, .radius = kRound, .outline = kOutline, .outlineColor = kInk}) |
           ui::Size(230, 120) | ui::With(std::move(knob) | ui::At(knobX, 0));
  };
  // The green face comes second so that it covers the off face while shown.
  return ui::Stack(face(kWell, -kKnobTravel), face(kGreen, kKnobTravel) | onFace) | Clickable(command);
}

}  // namespace zorvane::theme
