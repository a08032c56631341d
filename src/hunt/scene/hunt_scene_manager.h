// What the controllers of the picture hunt and of catch mode have in common: loading the map, turning presses into
// finds and misses, offering an ad to a player who is stuck, and leaving for the lobby.
#pragma once

#include <optional>
#include <string>

#include "engine/core/node.h"
#include "foundation/enums.h"
#include "foundation/records/hunt_records.h"
#include "foundation/tables/common_tables.h"

namespace zorvane {

class AnimEndEvent;
class EnergyDisplay;
class FindTools;
class HuntMap;
class Image;
class ObjectList;
class Text;
struct Touch;

class HuntSceneManager : public Component {
 public:
  Ref<Node> FindFieldView;  // the map's parent, at the world's origin
  Ref<HuntMap> currentMap;  // empty until it has loaded

  Ref<AnimEndEvent> popupSceneConversion;
  Ref<Node> FindFailGroup;
  Ref<FindTools> tools;
  Ref<ObjectList> objectList;
  Ref<EnergyDisplay> objEnergyGroup;
  Ref<Node> objChapterFrame;
  Ref<Text> txChapter;
  Ref<Node> objHiddenUI;  // the chapter's label and what stands below it
  Ref<Node> AdsRewardGroup;
  Ref<Image> imgAdsRewardIcon;
  Ref<Text> txAdsRewardCount;
  Ref<Node> objJackpotGroup;  // holds the shop's package that goes with an ad offer
  Ref<Node> objTestBtn;
  Ref<Node> objTestBtn2;

  void OnClickLobby();
  void OnClickSetting();
  void OnClickShop(EShopTab tab);
  void OnClickAdsReward();
  void OnClickTestFind();
  void OnClickTestBackGround();

  void Start() override;
  // After the camera's Update, which must still see the object that a press is about to find.
  void LateUpdate() override;

 protected:
  virtual std::string MapKey() const = 0;
  virtual HuntMap& AddMap(Node& node) const = 0;
  virtual void OnMapPlaced() = 0;

  virtual bool TakesTaps() const { return true; }
  virtual bool FindsCostEnergy() const { return true; }
  virtual bool IsFindEvent() const { return false; }
  virtual void OnOutOfEnergy() {}
  virtual void OnTappedFind() {}
  virtual void OnIdleOffer() {}
  virtual void OnReachingLobby() {}

  // Closes the clouds and then calls back; only the first call of a visit does.
  void Leave(Action covered);
  void ShowChapterLabel(const PFindChapterData& chapter, int endEpisode);
  void OnAdsRewardGroup(EItemClass itemClass, int id, int count);
  // The package is a row of ShopData; it is not shown once it has been bought.
  void PrepareJackpot(int shopUID, std::string nodeName);
  void OnJackpotShopCheck();

  bool isAdsRewardEnergy = false;  // an energy offer is waiting to be taken
  bool isGoLobby = false;

 private:
  void OnCreateMap();
  void OnClickObject();
  void OnPress(const Touch& touch);
  void OnRelease(const Touch& touch);
  void OnFound();
  void CheckIdleOffer();
  void GrantAdsReward(const FO_RewardData& offer);

  bool isClickObject = true;  // the present press has been dealt with
  Vec2 vecDownPos;
  Vec2 v2WorldPoint;
  float fFindObjectTime = 0;  // since the last tapped find
  bool isAdsRewardFO = false;
  FO_RewardData adsReward;
  std::optional<int> jackpotUID;
  bool isTestBlack = false;
};

}  // namespace zorvane
