/*
 * Goes through the maps under one parent and reports each placement whose draw order is not among
 * the expected ones. Start runs the check once, and the text is put together map by map while the
 * same findings go to the log.
 */
#include "hunt/map/find_picture_check_manager.h"

#include "hunt/map/find_picture_map.h"
#include "platform/device.h"
#include "platform/log.h"

namespace zorvane {

void FindPictureCheckManager::Start() {
  const std::string report = Check();
  // Only a refused check is empty. One that finds nothing wrong still has its heading and counts,
  // and is copied too.
  if (report.empty()) return;
  LogInfo(report);
  Device::Current().CopyToClipboard(report);
}

std::string FindPictureCheckManager::Check() const {
  if (!transParent || transParent->ChildCount() == 0) {
    LogError("하이어라키에 숨은그림 맵이 없습니다.");
    return {};
  }
  if (iIgnoreLayers.empty()) {
    LogError("찾을 때 제외할 레이어가 설정되어 있지 않습니다.");
    return {};
  }
  std::string orders;
  for (const int order : iIgnoreLayers) orders += Format("{0} ", order);
  LogInfo("현재 제외하려고 하는 레이어는 {0}입니다.", orders);

  std::string report = "(이 메시지를 클릭하면 위에 나온 모든 내용을 확인할 수 있습니다.)\n\n";
  for (const Node* child : transParent->Children()) {
    if (const HuntMap* map = child->Get<HuntMap>()) report += CheckMap(*map);
  }
  return report;
}

std::string FindPictureCheckManager::CheckMap(const HuntMap& map) const {
  constexpr const char* kSeparator = "--------------------------------------------------------";
  const Node& root = map.GetNode();
  // Both kinds of map carry a HuntMap; the FindPictureMap component tells them apart.
  if (root.Get<FindPictureMap>()) {
    LogInfo("----  숨은그림찾기 맵이 감지되었습니다. 맵이름: {0}  ----", root.name);
  } else {
    LogInfo("----  캐치더웸벨 맵이 감지되었습니다. 맵이름: {0}  ----", root.name);
  }
  std::string report = Format("\n----  맵이름: {0}  ----\n", root.name);
  int count = 0;
  for (const Ref<Findable>& object : map.findObjects) {
    const Node& node = object->GetNode();
    // A node without an order counts as 0, so it is reported unless 0 is among the expected
    // orders.
    const int order = node.order.value_or(0);
    if (Contains(iIgnoreLayers, order)) continue;
    const std::string line = Format("숨은그림 이름: {0} / 설정된 레이어: {1}", node.name, order);
    LogError("제외하려 한 레이어가 아닌 숨은그림 오브젝트가 있습니다! {0}", line);
    report += line + "\n";
    ++count;
  }
  // The count covers the reported placements, not all those on the map.
  LogInfo("감지된 총 개수: {0}개", count);
  LogInfo(kSeparator);
  return report + Format("\n감지된 총 개수: {0}개\n{1}\n", count, kSeparator);
}

}  // namespace zorvane
