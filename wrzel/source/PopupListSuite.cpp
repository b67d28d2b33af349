/*
 * Exposes the toolkit's popup list, whose entries clients insert and delete by index. The text
 * shown for the selection is the control's title, apart from the entries themselves. What the
 * client calls menu items are list items in the toolkit, so the procedures mostly translate names,
 * text and integer types. Creation, casting and destruction are inherited from
 * LabelledControlProcs.
 */
#include "kiv/ZELPopupListSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/PopupList.h"

namespace WRZEL {
namespace {

using ZEL::PopupList;

struct PopupListProcs : LabelledControlProcs<ZELPopupListRef> {
  using Ref = ZELPopupListRef;

  // The two unnamed flags belong to the signature and have no effect. The index is cast to a
  // signed number, so 0xFFFFFFFF reaches the toolkit as -1.
  static ZELErr InsertPopupListEntry(Ref popup, const uint16_t* text, uint32_t index, KIVBoolean,
                                     KIVBoolean) {
    return Call(popup, {text}, [&](PopupList& target) {
      target.InsertListItem(nullptr, ToText(text), static_cast<int32_t>(index));
    });
  }

  // Uses the same signed cast as the insertion, so an index means the same in both calls.
  static ZELErr DeletePopupListEntry(Ref popup, uint32_t index) {
    return Set(popup, &PopupList::DeleteListItem, nullptr, static_cast<int32_t>(index), false);
  }

  // Sets the title only; it neither selects an entry nor changes the text of one.
  static ZELErr SetSelectedMenuText(Ref popup, const uint16_t* text) {
    return Call(popup, {text}, [&](PopupList& target) {
      target.SetText(ZEL::VisualObject::kText_Title, ToText(text));
    });
  }

  // Reads the same title text that SetSelectedMenuText writes, and returns the result of CopyText
  // as the error code.
  static ZELErr GetSelectedMenuText(Ref popup, uint16_t* buffer) {
    return Call(popup, {buffer}, [&](const PopupList& target) {
      std::wstring text;
      target.GetText(ZEL::VisualObject::kText_Title, text);
      return CopyText(text, BufferLengthOf(text), buffer);
    });
  }

  static ZELErr SetSelectionGlyph(Ref popup, uint32_t glyph) {
    return Set(popup, &PopupList::SetSelectionGlyph, glyph);
  }

  // Applies to the entries in the list, not to the popup control, whose bounds are given at
  // creation.
  static ZELErr SetMenuItemWidth(Ref popup, uint32_t width) {
    return Set(popup, &PopupList::SetListItemWidth, width);
  }

  static ZELErr SetMenuItemHeight(Ref popup, uint32_t height) {
    return Set(popup, &PopupList::SetListItemHeight, height);
  }

  // These take a plain value where an out-argument should be, so the result goes nowhere.
  static ZELErr GetSelectionGlyph(Ref popup, uint32_t value) {
    return Get(popup, &PopupList::GetSelectionGlyph, &value);
  }

  static ZELErr GetMenuItemWidth(Ref popup, uint32_t value) {
    return Get(popup, &PopupList::GetListItemWidth, &value);
  }

  static ZELErr GetMenuItemHeight(Ref popup, uint32_t value) {
    return Get(popup, &PopupList::GetListItemHeight, &value);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, PopupListProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(InsertPopupListEntry) TRELLIS_SLOT(DeletePopupListEntry)
  TRELLIS_SLOT(SetSelectionGlyph) TRELLIS_SLOT(SetSelectedMenuText) TRELLIS_SLOT(SetMenuItemWidth)
  TRELLIS_SLOT(SetMenuItemHeight) TRELLIS_SLOT(GetSelectionGlyph) TRELLIS_SLOT(GetSelectedMenuText)
  TRELLIS_SLOT(GetMenuItemWidth) TRELLIS_SLOT(GetMenuItemHeight)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELPopupListSuite, 2, Procs<ZELPopupListSuite2>());

}  // namespace
}  // namespace WRZEL
