// The mailbox: the gifts of the mail table that are inside their dates, and one gift a day for watching an ad.
#pragma once

#include <vector>

#include "foundation/popup/popup_box.h"
#include "foundation/string_id.h"
#include "foundation/tables/common_tables.h"
#include "foundation/tables/lobby_tables.h"

namespace zorvane {

// One letter. `reflash` runs once its gift is taken, and may destroy it.
class UIMailContent : public Component {
 public:
  void InitData(const MailData& mail, Action reflash);
  void InitAdsData(Action reflash);

  void OnClickGet();
  void OnClickGetAds();

  Ref<Text> txTitle;
  Ref<Text> txDateTime;
  Ref<Image> imgItem;
  Ref<Text> txItemCount;

 private:
  void Present(StringId title, DateTime end, const FO_RewardData& gift);

  const MailData* mailDataJson = nullptr;
  Action actReflash;
};

class PopupBoxMail : public Popup<> {
 public:
  void Start() override;
  void OnReflashMail();
  // Leaves the ad's letter alone.
  void OnClickAllGet();

  Ref<Node> transContent;  // the ad's letter, then those of the table
  Ref<UIMailContent> uIMailContentAds;
  Ref<Node> objNoMail;
  Ref<Node> btAllGet;

 private:
  Action Refresher();

  std::vector<const MailData*> mailJsons;
};

ui::View LetterView();
void RegisterMailPopup();

}  // namespace zorvane
