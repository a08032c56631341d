/*
 * Keeps the energy pill current by running one refresh at the start, once a second, and whenever
 * the shown amount of energy changes; a tap on the pill opens the energy shop.
 */
#include "hunt/scene/energy_display.h"

#include "foundation/data_manager.h"
#include "foundation/json_manager.h"
#include "foundation/popup/popup_box.h"
#include "foundation/tables/hunt_tables.h"
#include "foundation/theme/theme.h"
#include "foundation/user_manager.h"

namespace zorvane {

void EnergyDisplay::Start() {
  UpdateEnergy();
  Every(1, [this] { UpdateEnergy(); });
  DataManager::Instance().OnReflashRewardCount.Subscribe(this, [this](EItemClass itemClass) {
    if (itemClass == EItemClass::FOEnergy) UpdateEnergy();
  });
}

void EnergyDisplay::UpdateEnergy() {
  const PUserInfo& info = User().userInfo;
  const int most = FirstRow<FO_ConstValue>().EnergyMaxCount;
  // Once the charge time has passed the difference is negative, so it is held at zero. With 125
  // seconds left the text reads 2:05.
  const TimeSpan dtRemainTime = std::max(info.dtLastGetEnergy() - User().nowTime(), TimeSpan());
  const int energy = DataManager::GetShownCount(EItemClass::FOEnergy);
  txEnergyCount->SetText(Format("{0} / {1}", energy, most));
  // At or above the maximum there is no charge to wait for, so the clock goes. Energy can stand
  // above the maximum, which is why this is no test for equality.
  imgChargeTime->SetActive(energy < most);
  txEnergyChargeTime->SetText(Format("{0}:{1:00}", dtRemainTime.Minutes(), dtRemainTime.Seconds()));
}

void EnergyDisplay::OnClickEnergy() {
  ShowPopup(PopupBoxType::PopupBoxShopEnergy, OnLayer(PopupCanvasType::Popup_Middle));
}

ui::View EnergyDisplayView() {
  return ui::Make<EnergyDisplay>([](EnergyDisplay& energy) {
    ui::View clock = theme::Tag("", theme::kInk, "Item/Clock") | ui::Width(220) | FIELD(energy, txEnergyChargeTime) |
                     FIELD(energy, imgChargeTime) | ui::Pin(ui::kBottom, 10, -30);
    return theme::Pill("Item/Energy", "", ACTION(energy, OnClickEnergy), 490) | FIELD(energy, txEnergyCount) |
           ui::With(std::move(clock));
  });
}

}  // namespace zorvane
