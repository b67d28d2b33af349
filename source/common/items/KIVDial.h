#pragma once

#include "source/common/items/KIVRangeItem.h"

// Sets an angle in degrees, counterclockwise from three o'clock. A range wider than one turn counts
// the turns. Drawing needs ovals and pies, so it throws 'Parm' on this platform.
class KIVDial : public KIVRangeItem {
 public:
  // The item styles: a marker on the needle.
  enum Style { kStyle_ArrowAtTip = 1, kStyle_ArrowAtCenter = 2 };

  explicit KIVDial(const KIVItemRequest& request) : KIVRangeItem(request, kKIVItemType_Dial) {}

  void Draw(KIVDrawer& drawer) override { DrawDial(drawer, Face::kPlain); }
  // With the runtime's picture as the face.
  virtual void DrawWithIcon(KIVDrawer& drawer) { DrawDial(drawer, Face::kIcon); }
  bool Track(KIVTracker& tracker) override;

  // Whole degrees seen from the rectangle's centre, clockwise.
  static void PointToAngle(const NRect& rect, NPoint point, int16_t* angle);
  // The point half the rectangle's width from the centre, counterclockwise.
  static void AngleToPoint(NFixed angle, const NRect& rect, NPoint center, NPoint* point);

 private:
  enum class Face { kPlain, kIcon };
  class Painter;

  void DrawDial(KIVDrawer& drawer, Face face);
  bool TrackPointer(NPoint point);
  float WithinPartialRange(float angle);
  float WithinTurns(float angle, bool counts_turns);

  int32_t turns_ = 0;
};
