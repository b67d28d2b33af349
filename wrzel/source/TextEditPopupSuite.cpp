/*
 * Publishes version 2 of the suite for text fields with a popup list. Selection and number access
 * come from TextProcs, while the list entries and the selected menu text are handled here. A
 * client reads that text in two calls, first its length and then its characters, and both go
 * through the same helper.
 */
#include "kiv/ZELTextEditPopupSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "wrzel/source/TextProcedures.h"
#include "zel/source/common/TextEditPopup.h"

namespace WRZEL {
namespace {

using ZEL::TextEditPopup;

// Turns the toolkit's output argument into a return value.
std::wstring SelectedMenuTextOf(const TextEditPopup& popup) {
  std::wstring text;
  popup.GetSelectedMenuText(text);
  return text;
}

struct TextEditPopupProcs : TextProcs<ZELTextEditPopupRef> {
  using Ref = ZELTextEditPopupRef;

  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* text,
                       Ref* popup) {
    // TextProcs has no Create, so the labelled controls' version is borrowed; it refuses a null
    // text with kZELErr_BadArgument.
    return LabelledControlProcs<Ref>::Create(parent, bounds, text, popup);
  }

  static ZELErr InsertPopupListEntry(Ref popup, const uint16_t* text, int32_t index,
                                     KIVBoolean separator, KIVBoolean enabled) {
    return Call(popup, {text}, [&](TextEditPopup& target) {
      // The index is passed on as given, and any nonzero flag counts as true.
      target.InsertPopupListEntry(ToText(text), index, separator != 0, enabled != 0);
    });
  }

  static ZELErr DeletePopupListEntry(Ref popup, int32_t index) {
    return Call(popup, {}, [&](TextEditPopup& target) { target.DeletePopupListEntry(index); });
  }

  static ZELErr SetSelectedMenuText(Ref popup, const uint16_t* text) {
    return Call(popup, {text},
                [&](TextEditPopup& target) { target.SetSelectedMenuText(ToText(text)); });
  }

  static ZELErr GetSelectedMenuTextLength(Ref popup, uint32_t* length) {
    // Counts the characters without a terminator: "Open" gives 4.
    return Call(popup, {length},
                [&](const TextEditPopup& target) { *length = SelectedMenuTextOf(target).size(); });
  }

  // Succeeds even when the terminator does not fit: the length above leaves no room for one.
  static ZELErr GetSelectedMenuText(Ref popup, uint32_t length, uint16_t* buffer) {
    return Call(popup, {buffer}, [&](const TextEditPopup& target) {
      // The code from CopyText is dropped, and as this body returns nothing, Call reports
      // kZELErr_None. A client that passes 4 for "Open", just as the length procedure told it,
      // therefore gets no kZELErr_BufferTooSmall.
      CopyText(SelectedMenuTextOf(target), length, buffer);
    });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  // Unlike the text control suite, this one has slots for both the integer and the float
  // procedures.
  TRELLIS_BEGIN_TABLE(Table, TextEditPopupProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(InsertPopupListEntry) TRELLIS_SLOT(DeletePopupListEntry)
  TRELLIS_SLOT(SetSelectedMenuText) TRELLIS_SLOT(SetSelectionRange) TRELLIS_SLOT(SetIntValue)
  TRELLIS_SLOT(SetFloatValue) TRELLIS_SLOT(SetMinIntValue) TRELLIS_SLOT(SetMinFloatValue)
  TRELLIS_SLOT(SetMaxIntValue) TRELLIS_SLOT(SetMaxFloatValue) TRELLIS_SLOT(SetSmallIncrement)
  TRELLIS_SLOT(SetLargeIncrement) TRELLIS_SLOT(SetPrecision) TRELLIS_SLOT(GetSelectedMenuTextLength)
  TRELLIS_SLOT(GetSelectedMenuText) TRELLIS_SLOT(GetSelectionRange) TRELLIS_SLOT(GetIntValue)
  TRELLIS_SLOT(GetFloatValue) TRELLIS_SLOT(GetMinIntValue) TRELLIS_SLOT(GetMinFloatValue)
  TRELLIS_SLOT(GetMaxIntValue) TRELLIS_SLOT(GetMaxFloatValue) TRELLIS_SLOT(GetSmallIncrement)
  TRELLIS_SLOT(GetLargeIncrement) TRELLIS_SLOT(GetPrecision)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider sVersion2(kZELTextEditPopupSuite, 2, Procs<ZELTextEditPopupSuite2>());

}  // namespace
}  // namespace WRZEL
