#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "kiv/KIVTypes.h"
#include "kiv/ZELTypes.h"
#include "tests/abuse/Dice.h"

// The kinds of toolkit object, as bits. An object has every kind that its reference may be passed
// as: a check box is also an item and a visual object, a tab also a pane.
enum ToolkitKind : uint32_t {
  kKind_VisualObject = 1u << 0,
  kKind_Window = 1u << 1,
  kKind_Item = 1u << 2,
  kKind_Pane = 1u << 3,
  kKind_Tab = 1u << 4,
  kKind_CheckBox = 1u << 5,
  kKind_GroupBox = 1u << 6,
  kKind_HierarchyListBox = 1u << 7,
  kKind_MultiColumnListView = 1u << 8,
  kKind_PicturePushButton = 1u << 9,
  kKind_PictureStatic = 1u << 10,
  kKind_PopupList = 1u << 11,
  kKind_PushButton = 1u << 12,
  kKind_RadioButton = 1u << 13,
  kKind_ScrollingView = 1u << 14,
  kKind_Slider = 1u << 15,
  kKind_TabGroup = 1u << 16,
  kKind_TextControl = 1u << 17,
  kKind_TextEditPopup = 1u << 18,
  kKind_Image = 1u << 19,
  kKind_Version = 1u << 20,
  kKind_ID = 1u << 21,
  kKind_RadioButtonGroup = 1u << 22,
};

// The kind that a reference type asks for.
template <class Ref>
struct KindOf;
#define KIV_TOOLKIT_KIND(Ref, kind)         \
  template <>                               \
  struct KindOf<Ref> {                      \
    static constexpr uint32_t value = kind; \
  };
KIV_TOOLKIT_KIND(ZELVisualObjectRef, kKind_VisualObject)
KIV_TOOLKIT_KIND(ZELWindowRef, kKind_Window)
KIV_TOOLKIT_KIND(ZELItemRef, kKind_Item)
KIV_TOOLKIT_KIND(ZELPaneRef, kKind_Pane)
KIV_TOOLKIT_KIND(ZELTabRef, kKind_Tab)
KIV_TOOLKIT_KIND(ZELCheckBoxRef, kKind_CheckBox)
KIV_TOOLKIT_KIND(ZELGroupBoxRef, kKind_GroupBox)
KIV_TOOLKIT_KIND(ZELHierarchyListBoxRef, kKind_HierarchyListBox)
KIV_TOOLKIT_KIND(ZELMultiColumnListViewRef, kKind_MultiColumnListView)
KIV_TOOLKIT_KIND(ZELPicturePushButtonRef, kKind_PicturePushButton)
KIV_TOOLKIT_KIND(ZELPictureStaticRef, kKind_PictureStatic)
KIV_TOOLKIT_KIND(ZELPopupListRef, kKind_PopupList)
KIV_TOOLKIT_KIND(ZELPushButtonRef, kKind_PushButton)
KIV_TOOLKIT_KIND(ZELRadioButtonRef, kKind_RadioButton)
KIV_TOOLKIT_KIND(ZELScrollingViewRef, kKind_ScrollingView)
KIV_TOOLKIT_KIND(ZELSliderRef, kKind_Slider)
KIV_TOOLKIT_KIND(ZELTabGroupRef, kKind_TabGroup)
KIV_TOOLKIT_KIND(ZELTextControlRef, kKind_TextControl)
KIV_TOOLKIT_KIND(ZELTextEditPopupRef, kKind_TextEditPopup)
KIV_TOOLKIT_KIND(ZELImageRef, kKind_Image)
KIV_TOOLKIT_KIND(ZELVersionRef, kKind_Version)
KIV_TOOLKIT_KIND(ZELIDRef, kKind_ID)
KIV_TOOLKIT_KIND(ZELRadioButtonGroupRef, kKind_RadioButtonGroup)
#undef KIV_TOOLKIT_KIND

// A toolkit reference that the client keeps a record of. The library only tests these for null,
// so the client passes none that is not live and of the right kind.
template <class T>
concept ToolkitReference = requires {
  KindOf<T>::value;
};

// A toolkit object that the client made or was given, and knows to be live.
struct ToolkitObject {
  void* ref = nullptr;
  uint32_t kinds = 0;
  bool owned = false;  // the client's to destroy: its windows, root panes, images, IDs and groups
  // A dialog's window is live for as long as the dialog has it.
  KIVDialogRef dialog = nullptr;
  // Of an item that sends no destroy event: the pane that it goes with.
  void* parent = nullptr;
};

// What the client knows of the toolkit objects. It drops each as it hears of its destruction, or
// destroys it itself.
class ToolkitRecords {
 public:
  // Adds the kinds to a known object. An object that the client has heard go is not taken again,
  // since KIV may still show it while it goes, unless it was just made.
  void Add(const ToolkitObject& object, bool made = false) {
    if (!object.ref) return;
    if (made) {
      // What had the address before has gone, though the client may not have heard of it.
      gone_.erase(object.ref);
      std::erase_if(objects_, [&](const ToolkitObject& old) { return old.ref == object.ref; });
    } else if (gone_.contains(object.ref)) {
      return;
    }
    // A dialog's window that is known is that of an earlier dialog, which has gone.
    if (ToolkitObject* known = Find(object.ref); known && known->dialog != object.dialog) {
      *known = object;
      return;
    } else if (known) {
      known->kinds |= object.kinds;
      known->owned |= object.owned;
      return;
    }
    objects_.push_back(object);
    newest_ = object.ref;
  }

  // Drops the object and whatever went with it silently.
  void Forget(const void* ref) {
    if (!ref) return;
    std::vector<const void*> gone = {ref};
    while (!gone.empty()) {
      const void* next = gone.back();
      gone.pop_back();
      gone_.insert(next);
      std::erase_if(objects_, [&](const ToolkitObject& object) {
        if (object.parent == next) gone.push_back(object.ref);
        return object.ref == next;
      });
    }
  }

  bool IsGone(const void* ref) const { return gone_.contains(ref); }

  ToolkitObject* Find(const void* ref) {
    const auto found = std::ranges::find(objects_, ref, &ToolkitObject::ref);
    return found == objects_.end() ? nullptr : &*found;
  }

  // Makes it the likeliest next choice.
  void Prefer(const void* ref) {
    if (const ToolkitObject* known = Find(ref)) newest_ = known->ref;
  }

  // A live object of any of the kinds, or null. The newest is the likeliest.
  void* Any(uint32_t kinds, Dice& dice, bool owned_only = false) {
    const auto fits = [&](const ToolkitObject& object) {
      return (object.kinds & kinds) && (object.owned || !owned_only);
    };
    if (const ToolkitObject* newest = Find(newest_);
        newest && fits(*newest) && dice.OneIn(3) && is_live(*newest)) {
      return newest->ref;
    }
    std::vector<void*> choices;
    for (const ToolkitObject& object : objects_) {
      if (fits(object)) choices.push_back(object.ref);
    }
    while (!choices.empty()) {
      void* const choice = dice.AnyOf(choices);
      const ToolkitObject* object = Find(choice);
      if (object && is_live(*object)) return newest_ = choice;
      if (object) Forget(choice);
      std::erase(choices, choice);
    }
    return nullptr;
  }

  // Copies, since destroying one may drop others.
  std::vector<ToolkitObject> All() const { return objects_; }
  void Clear() {
    objects_.clear();
    gone_.clear();
    newest_ = nullptr;
  }

  // For objects that the client cannot hear of.
  std::function<bool(const ToolkitObject&)> is_live = [](const ToolkitObject&) { return true; };

 private:
  std::vector<ToolkitObject> objects_;
  std::unordered_set<const void*> gone_;
  void* newest_ = nullptr;
};
