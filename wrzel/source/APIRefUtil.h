/*
 * Ties each reference type of the C interface to one toolkit class and casts between the two.
 * WRZEL_REFERENCE writes a pair of overloads for each tie, so the argument's type alone picks the
 * class. ClassOf reads the same tie back from the return type of APIRefToPointer, so one line in
 * the list serves both directions and the lookup.
 */
#pragma once

#include <type_traits>

#include "kiv/ZELTypes.h"

namespace Util {
class Version;
}

namespace ZEL {
// Declarations are enough here, since the casts never look inside a class.
class CheckBox;
class EventInfo;
class GroupBox;
class HierarchyListBox;
class ID;
class Image;
class Item;
class MultiColumnListView;
class Pane;
class PicturePushButton;
class PictureStatic;
class PopupList;
class PushButton;
class RadioButton;
class RadioButtonGroup;
class ScrollingView;
class Slider;
class Tab;
class TabGroup;
class Text;
class TextEditPopup;
class VisualObject;
class Window;
}  // namespace ZEL

// A toolkit reference is its object's address, so these convert without any test.
namespace WRZEL::APIRefUtil {

// The cast keeps the address as it is and makes no base class adjustment, so a reference has to go
// back to the class it was made from. Each Ref must be a distinct type: two lines with the same
// one would declare overloads that differ only in their return type, which doesn't compile.
#define WRZEL_REFERENCE(Ref, Class)                                                \
  inline Class* APIRefToPointer(Ref ref) { return reinterpret_cast<Class*>(ref); } \
  inline Ref PointerToAPIRef(const Class* object) {                                \
    return reinterpret_cast<Ref>(const_cast<Class*>(object));                      \
  }

WRZEL_REFERENCE(ZELVisualObjectRef, ZEL::VisualObject)
WRZEL_REFERENCE(ZELItemRef, ZEL::Item)
WRZEL_REFERENCE(ZELWindowRef, ZEL::Window)
WRZEL_REFERENCE(ZELPaneRef, ZEL::Pane)
WRZEL_REFERENCE(ZELCheckBoxRef, ZEL::CheckBox)
WRZEL_REFERENCE(ZELGroupBoxRef, ZEL::GroupBox)
WRZEL_REFERENCE(ZELHierarchyListBoxRef, ZEL::HierarchyListBox)
WRZEL_REFERENCE(ZELImageRef, ZEL::Image)
WRZEL_REFERENCE(ZELMultiColumnListViewRef, ZEL::MultiColumnListView)
WRZEL_REFERENCE(ZELPicturePushButtonRef, ZEL::PicturePushButton)
WRZEL_REFERENCE(ZELPictureStaticRef, ZEL::PictureStatic)
WRZEL_REFERENCE(ZELPopupListRef, ZEL::PopupList)
WRZEL_REFERENCE(ZELPushButtonRef, ZEL::PushButton)
WRZEL_REFERENCE(ZELRadioButtonRef, ZEL::RadioButton)
WRZEL_REFERENCE(ZELRadioButtonGroupRef, ZEL::RadioButtonGroup)
WRZEL_REFERENCE(ZELScrollingViewRef, ZEL::ScrollingView)
WRZEL_REFERENCE(ZELSliderRef, ZEL::Slider)
WRZEL_REFERENCE(ZELTabRef, ZEL::Tab)
WRZEL_REFERENCE(ZELTabGroupRef, ZEL::TabGroup)
WRZEL_REFERENCE(ZELTextControlRef, ZEL::Text)
WRZEL_REFERENCE(ZELTextEditPopupRef, ZEL::TextEditPopup)
WRZEL_REFERENCE(ZELEventInfoRef, ZEL::EventInfo)
WRZEL_REFERENCE(ZELIDRef, ZEL::ID)
WRZEL_REFERENCE(ZELVersionRef, Util::Version)

#undef WRZEL_REFERENCE

// The class that a reference type stands for.
template <class Ref>
using ClassOf = std::remove_pointer_t<decltype(APIRefToPointer(Ref{}))>;

}  // namespace WRZEL::APIRefUtil
