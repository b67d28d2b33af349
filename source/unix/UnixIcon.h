#pragma once

#include <array>

#include "source/common/drawing/KIVIcon.h"

// This platform's icon: its only picture resources are PNG data.
class UnixIcon : public KIVIcon {
 public:
  // A slot for each recolouring style. What they hold stays the caller's, and the slot of any other
  // style is the icon's data, which cannot be set.
  void SetRecoloredIcon(KIVRecolorStyle style, void* icon);
  void* GetRecoloredIcon(KIVRecolorStyle style) const;
  void FreeCachedRecolorings() {}

 protected:
  KIVPNGDataHandler& PNGHandlerInstance() override;
  bool InitFromBitmapResource(WRPlugin*, int32_t, const char*) override { return true; }
  bool InitFromIconResource(WRPlugin*, int32_t, const char*) override { return true; }

 private:
  std::array<void*, kKIVRecolor_Inactive> recolored_{};
};
