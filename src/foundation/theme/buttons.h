// The game's buttons: glossy, on a lip that they sink onto, and with a click. FIELD on one finds its Button, its Text,
// its Image or its Node, by the type of the field. An empty command ({}) leaves the button to be subscribed to.
#pragma once

#include "engine/ui/view.h"
#include "foundation/theme/ornaments.h"

namespace zorvane::theme {

struct ButtonStyle {
  Color color = kGreen;
  float width = 520;  // Box::kAuto fits the caption; FillX and Grow work too
  float height = 180;
  Sprite icon;  // before the caption
};

ui::View Button(Caption caption, const ui::Command& command, const ButtonStyle& style = {});
ui::View ButtonWith(ui::View content, const ui::Command& command, const ButtonStyle& style = {});
ui::View RoundButton(Sprite icon, const ui::Command& command, Color color = kBlue, float size = 160);
ui::View RoundButton(Sign sign, const ui::Command& command, Color color = kOrange, float size = 160);
ui::View CloseButton(const ui::Command& command);
// A round picture with a tag below, as along the sides of the lobby. The tag is `captionWidth` wide, or a little wider
// than the button.
ui::View MenuButton(Sprite icon, Caption caption, const ui::Command& command, Color color = kBlue, float size = 170,
                    float captionWidth = 0);

// Makes any view a button with the click sound.
ui::Modifier Clickable(const ui::Command& command);
// Changes the colour of a button from this file.
void SetButtonColor(Node& button, Color color);

template <class... Buttons>
ui::View ButtonRow(Buttons&&... buttons) {
  return ui::Row(std::move(buttons)...) | ui::Gap(kGap);
}

// A strip of tabs, one of them selected. A tap selects its tab and then calls back.
class TabBar : public Component {
 public:
  struct Tab {
    Caption caption;
    ui::Command command;
  };

  void Select(int index);
  int Selected() const { return selected; }

  std::vector<Ref<Node>> tabs;  // add a red dot to one of these
  std::vector<Ref<Node>> raised;
  std::vector<Ref<Node>> flat;

 private:
  int selected = 0;
};

ui::View Tabs(const std::vector<TabBar::Tab>& tabs, Color color = kOrange);

// An on and off switch. A tap only runs its command: show the node bound to `onFace` for on, and hide it for off.
ui::View Switch(const ui::Command& command, const ui::FieldBinder& onFace);

}  // namespace zorvane::theme
