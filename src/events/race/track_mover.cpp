/*
 * Turns a lap fraction into a point on a closed chain of corners. BuildCache sums up the lengths
 * of the sides, and SampleByPercent looks up the side that holds the wanted length and
 * interpolates along it. Both ways of moving the marker end in InstantMoveToPercent, which also
 * keeps the current fraction.
 */
#include "events/race/track_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"

namespace zorvane {
namespace {

float WithinLap(float laps) { return Clamp01(laps - std::floor(laps)); }

}  // namespace

void UIEventPreviewTrackMover::BuildCache() {
  listPoints.clear();
  listCumLen = {0};
  fTotalLen = 0;
  if (!rtransPointRoot) return;
  for (const Node* corner : rtransPointRoot->Children()) listPoints.push_back(corner->position);
  // The last side leads back to the first corner. A square with sides of 100 gives the lengths 0,
  // 100, 200, 300, 400.
  for (std::size_t i = 0; i < listPoints.size(); ++i) {
    fTotalLen += Distance(listPoints[i], listPoints[(i + 1) % listPoints.size()]);
    listCumLen.push_back(fTotalLen);
  }
}

std::size_t UIEventPreviewTrackMover::FindSegmentIndexByArc(float fS) const {
  const auto firstEnd = listCumLen.begin() + 1;
  // Finds the first side that ends at or beyond the length, so 250 on that square gives side 2.
  // The last end is left out of the search, so that a length rounded past it still gives the last
  // side.
  return std::lower_bound(firstEnd, listCumLen.end() - 1, fS) - firstEnd;
}

Vec2 UIEventPreviewTrackMover::SampleByPercent(float fPercent) const {
  if (!HasPath()) return rtransTarget ? rtransTarget->WorldPosition() : Vec2{};
  const float arc = WithinLap(fPercent) * fTotalLen;
  const std::size_t segment = FindSegmentIndexByArc(arc);
  const float along = InverseLerp(listCumLen[segment], listCumLen[segment + 1], arc);
  return rtransPointRoot->ToWorld(Lerp(listPoints[segment], listPoints[(segment + 1) % listPoints.size()], along));
}

void UIEventPreviewTrackMover::InstantMoveToPercent(float fPercent) {
  fCurrentT = WithinLap(fPercent);
  if (rtransTarget && HasPath()) rtransTarget->SetWorldPosition(SampleByPercent(fCurrentT));
}

void UIEventPreviewTrackMover::MoveToPercent(float fTargetPercent, float fDuration, Ease curveEase) {
  coMove.Stop();
  if (!rtransTarget || !HasPath()) return InstantMoveToPercent(fTargetPercent);
  const float start = fCurrentT;
  // From 0.9 to 0.1 the difference of -0.8 wraps to 0.2, which leads forward across the start
  // line.
  const float way = WithinLap(fTargetPercent - start);
  const auto place = [this, start, way](float progress) { InstantMoveToPercent(start + way * Clamp01(progress)); };
  coMove = StartRoutine(Tween(fDuration, place, curveEase));
}

}  // namespace zorvane
