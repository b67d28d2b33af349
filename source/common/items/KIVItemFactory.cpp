// The built-in item types of classic dialogs.

#include "source/common/items/KIVDial.h"
#include "source/common/items/KIVFrame.h"
#include "source/common/items/KIVPictureItems.h"
#include "source/common/items/KIVPopupControl.h"
#include "source/common/items/KIVSlider.h"
#include "source/common/items/KIVTextEditPopup.h"
#include "source/common/items/KIVTextStatic.h"
#include "source/common/lists/KIVHierarchyListBox.h"
#include "source/common/lists/KIVListBox.h"

namespace {

template <class Kind>
KIVItem* New(const KIVItemRequest& request) {
  return new Kind(request);
}

KIVItem* NewUserItem(const KIVItemRequest& request) {
  return new KIVEdgeItem(request, kKIVItemType_User);
}

struct BuiltInType {
  std::string_view name;
  KIVItem* (*create)(const KIVItemRequest&);
};

constexpr BuiltInType kBuiltInTypes[] = {
    {kKIVItemType_Dial, New<KIVDial>},
    {kKIVItemType_Frame, New<KIVFrame>},
    {kKIVItemType_HierarchyListBox, New<KIVHierarchyListBox>},
    {kKIVItemType_ListBox, New<KIVListBox>},
    {kKIVItemType_PictureCheckBox, New<KIVPictureCheckBox>},
    {kKIVItemType_PicturePushButton, New<KIVPicturePushButton>},
    {kKIVItemType_PictureRadioButton, New<KIVPictureRadioButton>},
    {kKIVItemType_PictureStatic, New<KIVPictureStatic>},
    {kKIVItemType_PopupControl, New<KIVPopupEditControl>},
    {kKIVItemType_PopupControlButton, New<KIVPopupControl>},
    {kKIVItemType_PopupSpinEditControl, New<KIVPopupSpinEditControl>},
    {kKIVItemType_Slider, New<KIVSlider>},
    {kKIVItemType_SpinEdit, New<KIVSpinEdit>},
    {kKIVItemType_SpinEditPopup, New<KIVSpinEditPopup>},
    {kKIVItemType_SpinEditScrollingPopup, New<KIVSpinEditScrollingPopup>},
    {kKIVItemType_TextEditPopup, New<KIVTextEditPopup>},
    {kKIVItemType_TextEditScrollingPopup, New<KIVTextEditScrollingPopup>},
    {kKIVItemType_TextStatic, New<KIVTextStatic>},
    {kKIVItemType_User, NewUserItem},
};

}  // namespace

KIVItem* KIVDialog::NewItem(const char* type, const KIVItemRequest& request) {
  for (const BuiltInType& built_in : kBuiltInTypes) {
    if (built_in.name == type) return built_in.create(request);
  }
  return nullptr;
}
