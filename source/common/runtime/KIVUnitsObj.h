#pragma once

#include "kiv/KIVTypes.h"

// A units code that may be one of the application's own.
class KIVUnitsObj {
 public:
  KIVUnitsObj(KIVUnits units = kKIVUnits_None) : units_(units) {}

  operator KIVUnits() const { return units_; }
  KIVUnits GetValue() const { return units_; }

  bool IsAppDefined() const { return units_ >= kKIVUnits_FirstApp && units_ <= kKIVUnits_LastApp; }
  // An application's code becomes the real one that it is mapped to; other codes stay.
  void ChangeAppUnitsToActualUnits();

 private:
  KIVUnits units_;
};
