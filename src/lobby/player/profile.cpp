/*
 * Shows the equipped picture and frame in portraits and lets the player change them in the profile
 * popup. The popup fills two grids from one table, and a tap on an owned cell writes the new ID
 * into the user info and calls back to the popup, which notifies the portraits and refreshes its
 * cells. A tap on a locked cell shows how to get the item instead. The choice takes effect in
 * memory at once and is saved when the popup closes.
 */
#include "lobby/player/profile.h"

#include "engine/ui/scroll_view.h"
#include "foundation/json_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/sprite_manager.h"
#include "foundation/tables/lobby_tables.h"
#include "foundation/user_manager.h"
#include "foundation/widgets/rows.h"
#include "lobby/badges/notify_manager.h"
#include "strings/lobby_screens.h"

namespace zorvane {
namespace {

constexpr float kLockedAlpha = 0.45f;

// What the player has of the pictures, or of the frames.
struct Wardrobe {
  // Refers into the user info itself, so assigning to it equips the item.
  int& equipped;
  const std::vector<int>& owned;
  const std::vector<int>& unseen;
};

Wardrobe WardrobeOf(EItemClass kind) {
  PUserInfo& info = User().userInfo;
  // A kind other than Profile is treated as a frame.
  if (kind == EItemClass::Profile) return {info.equipProfileID, info.profilesIDs, info.profileRedDots};
  return {info.equipFrameID, info.frameIDs, info.frameRedDots};
}

bool IsOwned(const ProfileFrameDesc& row) { return Contains(WardrobeOf(row.ItemClassID).owned, row.Type2); }

// Past its show time an item can no longer be had, so only its owners see it. A show time that is no date reads as the
// moment of asking and never passes, provided that the clock is read first.
bool IsListed(const ProfileFrameDesc& row) {
  const DateTime now = User().nowTime();
  return IsOwned(row) || row.dtShowTime() >= now;
}

}  // namespace

std::string PlayerName() {
  const std::string& nickname = User().userInfo.nickname;
  return nickname.empty() ? Localize(Str::LobbyNickname) : nickname;
}

void Portrait::Start() {
  Reflash();
  // The first drawing above plays no animation; only later changes do.
  User().OnProfileFrameChanged.Subscribe(this, [this] {
    Reflash();
    GetNode().Get<Animator>()->Play();
  });
}

void Portrait::Reflash() {
  imgProfile->SetSprite(SpriteManager::GetSpriteProfile(User().userInfo.equipProfileID));
  imgFrame->SetSprite(SpriteManager::GetSpriteFrame(User().userInfo.equipFrameID));
}

void UIProfileFrameContent::FirstInit(const ProfileFrameDesc& row, Action select, Describe describe) {
  json = &row;
  actSelect = std::move(select);
  actDesc = std::move(describe);
  imgProfileFrame->SetSprite(ItemSprite(row.ItemClassID, row.Type2));
  // Set once, as SimpleReflash leaves the dot alone. It therefore stays on the cell even after the
  // item is equipped.
  objNotify->SetActive(Contains(WardrobeOf(row.ItemClassID).unseen, row.Type2));
  SimpleReflash();
}

void UIProfileFrameContent::SimpleReflash() {
  objLock->SetActive(!IsOwned(*json));
  objSelect->SetActive(WardrobeOf(json->ItemClassID).equipped == json->Type2);
  // IsLock reads the active state of objLock, so the lock has to be set before this line.
  imgProfileFrame->GetNode().alpha = IsLock() ? kLockedAlpha : 1;
}

void UIProfileFrameContent::OnClickSelect() {
  // For an owned item the exchange stores the tapped ID and yields the old one: with 3 equipped, a
  // tap on 5 stores 5 and runs actSelect, and a second tap on 5 does nothing.
  if (IsLock()) {
    actDesc(*json, GetNode().WorldPosition());
  } else if (std::exchange(WardrobeOf(json->ItemClassID).equipped, json->Type2) != json->Type2) {
    actSelect();
  }
}

void PopupBoxProfile::Start() {
  Fill(*transProfile, EItemClass::Profile);
  Fill(*transFrame, EItemClass::Frame);
  OnClickTab(EItemClass::Profile);
}

void PopupBoxProfile::Fill(Node& holder, EItemClass kind) {
  // Two passes over the table put the owned items first and keep the table's order within each
  // half.
  for (const bool owned : {true, false}) {
    for (const ProfileFrameDesc& row : Rows<ProfileFrameDesc>()) {
      if (row.ItemClassID != kind || IsOwned(row) != owned || !IsListed(row)) continue;
      auto& cell = AddRow<UIProfileFrameContent>(holder, ProfileCellView());
      cell.FirstInit(row, Guard([this] { OnReflashAll(); }),
                     Guard([this](const ProfileFrameDesc& locked, Vec2 at) { OnClickProfileDesc(locked, at); }));
      cells.push_back(cell);
    }
  }
  // The talk box is placed at a cell's position once and does not follow it, so scrolling hides
  // it.
  holder.GetInParents<ScrollView>()->onDragBegan.Subscribe(this, [this] { objTalkboxGroup->Hide(); });
}

void PopupBoxProfile::OnClickTab(EItemClass kind) {
  transProfile->Parent()->SetActive(kind == EItemClass::Profile);
  transFrame->Parent()->SetActive(kind == EItemClass::Frame);
  objTalkboxGroup->Hide();
}

void PopupBoxProfile::OnReflashAll() {
  User().OnProfileFrameChanged.Fire();
  // The cell equipped before has to lose its mark as the new one gains it, so every cell is
  // refreshed.
  for (const Ref<UIProfileFrameContent>& cell : cells) cell->SimpleReflash();
  objTalkboxGroup->Hide();
}

void PopupBoxProfile::OnClickProfileDesc(const ProfileFrameDesc& row, Vec2 worldPosition) {
  txGetDesc->SetText(Localize(StringId{row.DescID}));
  // Hidden first, so that it pops in again.
  objTalkboxGroup->Hide();
  objTalkboxGroup->Show();
  objTalkboxGroup->SetWorldPosition(worldPosition);
}

void PopupBoxProfile::Close() {
  User().userInfo.profileRedDots.clear();
  User().userInfo.frameRedDots.clear();
  Save(ESaveData::UserInfo);
  // Comes after both lists are cleared, so that a recount finds nothing unseen.
  NotifyManager::Instance().ReflashData(ENotifyType::Frame);
  NotifyManager::Instance().ReflashData(ENotifyType::Profile);
}

}  // namespace zorvane
