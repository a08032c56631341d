// The player's look: a profile picture and the frame around it. The profile popup lists both kinds, equips those that
// are owned and tells how to get the others.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/popup/popup_box.h"

namespace zorvane {

struct ProfileFrameDesc;

// The equipped picture in the equipped frame. It follows changes by itself.
class Portrait : public Component {
 public:
  void Start() override;

  Ref<Image> imgProfile;
  Ref<Image> imgFrame;

 private:
  void Reflash();
};

ui::View PortraitView(float side);
// The nickname, or a stand-in while the player has none.
std::string PlayerName();

// One picture or frame.
class UIProfileFrameContent : public Component {
 public:
  using Describe = std::function<void(const ProfileFrameDesc& row, Vec2 worldPosition)>;

  // `select` runs once the item is equipped, and `describe` on a tap while it is locked.
  void FirstInit(const ProfileFrameDesc& row, Action select, Describe describe);
  void SimpleReflash();
  void OnClickSelect();
  bool IsLock() const { return objLock->IsActiveSelf(); }

  Ref<Image> imgProfileFrame;
  Ref<Node> objSelect;
  Ref<Node> objLock;
  Ref<Node> objNotify;

 private:
  const ProfileFrameDesc* json = nullptr;
  Action actSelect;
  Describe actDesc;
};

ui::View ProfileCellView();

class PopupBoxProfile : public Popup<> {
 public:
  void Start() override;
  // Saves the look, and counts every new item as seen.
  void Close() override;

  void OnClickTab(EItemClass kind);
  void OnReflashAll();
  void OnClickProfileDesc(const ProfileFrameDesc& row, Vec2 worldPosition);

  // Each lies in a scroll view of its own.
  Ref<Node> transProfile;
  Ref<Node> transFrame;
  Ref<Node> objTalkboxGroup;
  Ref<Text> txGetDesc;

 private:
  void Fill(Node& holder, EItemClass kind);

  std::vector<Ref<UIProfileFrameContent>> cells;
};

void RegisterProfilePopup();

}  // namespace zorvane
