/*
 * Opens popups one after another with sample data and checks that the visible reward counters lie
 * within their popup's sheet on the screen. Types are noted as counters turn up, and a closing
 * loop requires certain types among them, since a popup that shows no counter would otherwise pass
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "app/wiring.h"
#include "engine/draw/camera.h"
#include "foundation/popup/params/quest_params.h"
#include "foundation/popup/popup_box.h"
#include "foundation/state_fixture.h"
#include "foundation/tables/shop_tables.h"
#include "foundation/widgets/reward_widgets.h"

namespace zorvane {
namespace {

using PopupCountersTest = StateTest;

Rect OnScreen(const Node& node) {
  return (Camera::Main().WorldToScreenTransform() * node.WorldTransform()).Bounds(node.LocalRect());
}

// Walks depth first, and an inactive node ends its branch, so that counters in hidden parts are
// not measured. The lambda takes itself as an argument because it cannot name itself while its
// type is being deduced.
std::vector<const Node*> ShownCounters(Node& popup) {
  std::vector<const Node*> counters;
  const auto walk = [&](const auto& self, Node& node) -> void {
    if (!node.IsActiveInWorld()) return;
    if (node.Get<UITopGroupGetReward>() || node.HasName("objTop")) counters.push_back(&node);
    for (Node* child : node.Children()) self(self, *child);
  };
  walk(walk, popup);
  return counters;
}

// A popup's backdrop is clear, so whatever it puts beside its sheet hides what lies below, such as the title of the
// shop from which an offer was bought. The counters that rewards fly to stand inside their own popup's sheet.
TEST_F(PopupCountersTest, EveryCounterOfAPopupStandsInsideItsSheet) {
  using enum EItemClass;
  WireGame();
  LoadSaves();
  JsonManager::Instance().SetJson<ShopData>(
      {{.UID = 1, .CostType = static_cast<ECostType>(GameCash), .Cost = 80, .IsUse = 1}});
  // Both goods rows share the UID 1 of the shop row, so the one shop item holds two rewards.
  JsonManager::Instance().SetJson<ShopGoodsData>(
      {{.UID = 1, .RewardType1 = FOEnergy, .RewardType2 = -1, .RewardValue = 60},
       {.UID = 1, .RewardType1 = MiniGameCoin, .RewardType2 = -1, .RewardValue = 5}});
  std::vector<std::pair<PopupBoxType, PopupParam>> shown;
  for (const auto& [type, sample] : PopupBox::Instance().Samples()) shown.emplace_back(type, sample());
  // Its sample gives a tool, which flies to the tools along the bottom.
  shown.emplace_back(PopupBoxType::PopupBoxFOGetItem,
                     PopupBoxFOGetItemParam{.rewardDataJson = ToReward(FOEnergy, -1, 5), .isGrantedOnClose = true});

  std::set<PopupBoxType> withCounters;
  for (const auto& [type, record] : shown) {
    ShowPopup(type, record);
    RunFrames(60);
    if (const Ref<Node> popup = PopupBox::Instance().Find(type)) {
      const Node* sheet = popup->Find("objSheet");
      for (const Node* counter : ShownCounters(*popup)) {
        withCounters.insert(type);
        ASSERT_TRUE(sheet) << NameOf(type) << ": a counter on a popup without a sheet";
        // One unit of slack on each side keeps rounding in the transforms from failing a counter
        // that touches the edge.
        const Rect inside = OnScreen(*sheet).Grown(1);
        const Rect rect = OnScreen(*counter);
        EXPECT_TRUE(inside.Contains(rect.min) && inside.Contains(rect.max)) << NameOf(type);
      }
    }
    // Popups of all sampled types are closed, so that none is left open over the next one. The
    // inner loop takes several of one type and ends only because a destroyed popup is no longer
    // found.
    for (const auto& [other, unused] : PopupBox::Instance().Samples()) {
      while (const Ref<Node> open = PopupBox::Instance().Find(other)) open->Destroy();
    }
    RunFrames(1);
  }
  for (const PopupBoxType type :
       {PopupBoxType::PopupBoxEventGetReward, PopupBoxType::PopupBoxShopBuyCheck, PopupBoxType::PopupBoxFOGetItem,
        PopupBoxType::PopupBoxLuloShopReward, PopupBoxType::PopupBoxCatchBonusResult, PopupBoxType::PopupBoxShop}) {
    EXPECT_TRUE(withCounters.contains(type)) << NameOf(type) << " showed no counter";
  }
}

}  // namespace
}  // namespace zorvane
