// Places a marker on a closed track by a lap fraction, measured along the track's length from its first corner. The
// corners are the children of `rtransPointRoot`. The path is kept in that node's own units, so it holds while the popup
// scales in or the window changes.
#pragma once

#include <vector>

#include "engine/anim/ease.h"
#include "engine/draw/image.h"

namespace zorvane {

class UIEventPreviewTrackMover : public Component {
 public:
  void Awake() override { BuildCache(); }

  void BuildCache();
  // The world point at that fraction; whole laps do not count. Without a path, where the marker is.
  Vec2 SampleByPercent(float fPercent) const;
  void InstantMoveToPercent(float fPercent);
  // Only ever forward, across the start line if need be.
  void MoveToPercent(float fTargetPercent, float fDuration, Ease curveEase = Ease::Linear);
  void SpriteReflash(Sprite sprite) { imgReward->SetSprite(sprite); }

  Ref<Node> rtransTarget;
  Ref<Node> rtransPointRoot;
  Ref<Image> imgReward;  // of a capsule

 private:
  bool HasPath() const { return rtransPointRoot && fTotalLen > 0; }
  std::size_t FindSegmentIndexByArc(float fS) const;

  std::vector<Vec2> listPoints;
  std::vector<float> listCumLen;  // the way to each corner, and last the way round
  float fTotalLen = 0;
  float fCurrentT = 0;
  Handle coMove;
};

}  // namespace zorvane
