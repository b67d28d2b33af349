// This platform gives a classic spin edit no parts, so there is nothing to place, draw, enable or
// activate.

#include "source/common/items/KIVSpinEditPopup.h"

WRErr KIVSpinEditPopup::Init() { return kWRErr_None; }
void KIVSpinEditPopup::Enable(bool) {}
int32_t KIVSpinEditPopup::Activate(bool) { return 0; }
void KIVSpinEditPopup::SelectAll() {}

void KIVSpinEditPopup::CalculateUpButtonBounds(const NRect&, NRect&) {}
void KIVSpinEditPopup::CalculateDownButtonBounds(const NRect&, NRect&) {}
void KIVSpinEditPopup::CalculatePopupBounds(const NRect&, NRect&) {}
void KIVSpinEditPopup::CalculateEditBounds(const NRect&, NRect&) {}

void KIVSpinEditPopup::Draw(KIVDrawer&) {}
void KIVSpinEditPopup::DrawEdit(KIVSpace::CallbackTarget*, KIVDrawerRef) {}
void KIVSpinEditPopup::DrawUpPopup(KIVSpace::CallbackTarget*, KIVDrawerRef) {}
void KIVSpinEditPopup::DrawDownPopup(KIVSpace::CallbackTarget*, KIVDrawerRef) {}
