#include "source/common/runtime/KIVUnitsObj.h"

#include "source/common/runtime/KIV.h"

void KIVUnitsObj::ChangeAppUnitsToActualUnits() {
  if (IsAppDefined()) units_ = Runtime().GetAppUnits(units_);
}
