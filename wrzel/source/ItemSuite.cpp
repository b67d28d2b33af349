/*
 * Offers clients what items have in common, whatever concrete control they are: place in the tree,
 * event handlers, enabling, focus and accessibility texts. The table has no Create or Destroy, so
 * a ref comes from elsewhere, for instance by a cast or from GetParent and GetNthChild. Client
 * event procedures are wrapped in an ItemCallback, and the handler ID that SetEventHandler reports
 * is what RemoveEventHandler needs later.
 */
#include "kiv/legacy/ZELItemSuite.h"
#include "wrzel/source/ItemCallback.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/Window.h"

namespace WRZEL {
namespace {

struct ItemProcs : CastProcs<ZELItemRef, ZELVisualObjectRef> {
  // Designated initializers tie each ID to its field by name. C++ still requires them in the order
  // the fields are declared.
  static ZELErr GetIDConstants(ZELItemIDConstants1* constants, uint32_t version, uint32_t size) {
    return FillIDConstants(
        constants, version, size,
        {
            .kRect_BoundsInParent = PointerToAPIRef(&ZEL::Item::kRect_BoundsInParent),
            .kRect_BoundsInWindow = PointerToAPIRef(&ZEL::Item::kRect_BoundsInWindow),
        });
  }

  static ZELErr ChangeParent(ZELItemRef item, ZELItemRef parent) {
    return Call(item, {parent},
                [&](ZEL::Item& target) { target.ChangeParent(APIRefToPointer(parent)); });
  }

  static ZELErr CallDefaultHandler(ZELItemRef item, ZELEventInfoRef event) {
    // The event is passed on by reference, so the default handler works on the very event that the
    // client's procedure was given.
    return Call(item, {event},
                [&](ZEL::Item& target) { target.CallDefaultHandler(*APIRefToPointer(event)); });
  }

  // The callback is a temporary that lives until the call returns. handler_id is optional and
  // therefore tested by hand: with null the handler is still installed, but its ID is not
  // reported.
  static ZELErr SetEventHandler(ZELItemRef item, uint32_t event, ZELEventProc proc, void* user_data,
                                uint32_t* handler_id) {
    return Call(item, {proc}, [&](ZEL::Item& target) {
      const uint32_t id = target.SetEventHandler(event, ItemCallback(proc, user_data));
      if (handler_id) *handler_id = id;
    });
  }

  static ZELErr RemoveEventHandler(ZELItemRef item, uint32_t handler_id) {
    // Zero is turned away before the item is even looked at, so it can serve a client as the mark
    // for having no handler.
    if (handler_id == 0) return kZELErr_BadArgument;
    return Set(item, &ZEL::Item::RemoveEventHandler, handler_id);
  }

  // The toolkit's own result is translated through kEnableCodes, and the lambda returns the
  // outcome as the error code. SetFocus does the same with its own table.
  static ZELErr Enable(ZELItemRef item, int32_t enable) {
    return Call(item, {},
                [&](ZEL::Item& target) { return CodeOf(target.Enable(enable), kEnableCodes); });
  }

  static ZELErr SetFocus(ZELItemRef item, int32_t focus) {
    return Call(item, {},
                [&](ZEL::Item& target) { return CodeOf(target.SetFocus(focus), kFocusCodes); });
  }

  static ZELErr GetParent(ZELItemRef item, ZELItemRef* parent) {
    return Call(item, {parent},
                [&](ZEL::Item& target) { *parent = PointerToAPIRef(target.GetParent()); });
  }

  static ZELErr GetWindow(ZELItemRef item, ZELWindowRef* window) {
    return Call(item, {window},
                [&](ZEL::Item& target) { *window = PointerToAPIRef(target.GetWindow()); });
  }

  static ZELErr IsEnabled(ZELItemRef item, int32_t* enabled) {
    return Get(item, &ZEL::Item::IsEnabled, enabled);
  }

  static ZELErr GetChildCount(ZELItemRef item, uint32_t* count) {
    return Get(item, &ZEL::Item::size, count);
  }

  // An index past the end gives a null child and no error code. With three children, index 2 gives
  // the last one and index 3 gives null, so a client may walk the children until null.
  static ZELErr GetNthChild(ZELItemRef item, uint32_t index, ZELItemRef* child) {
    return Call(item, {child}, [&](ZEL::Item& target) {
      *child = index < target.size() ? PointerToAPIRef(target.GetChildren()[index]) : nullptr;
    });
  }

  // Name and value come as 16-bit units and are converted, not cast, since wchar_t can be wider
  // than that.
  static ZELErr AddQtagAttribute(ZELItemRef item, const uint16_t* name, const uint16_t* value) {
    return Call(item, {name, value},
                [&](ZEL::Item& target) { target.AddQTAGAttribute(ToText(name), ToText(value)); });
  }

  static ZELErr SetAccessibilityInformation(ZELItemRef item, uint32_t kind, const uint16_t* text) {
    return Call(item, {text},
                [&](ZEL::Item& target) { target.SetAccessibilityInformation(kind, ToText(text)); });
  }

  static ZELErr ClearAccessibilityInformation(ZELItemRef item, uint32_t kind) {
    return Set(item, &ZEL::Item::ClearAccessibilityInformation, kind);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, ItemProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(GetIDConstants)
  TRELLIS_SLOT(ChangeParent) TRELLIS_SLOT(CallDefaultHandler) TRELLIS_SLOT(SetEventHandler)
  TRELLIS_SLOT(RemoveEventHandler) TRELLIS_SLOT(Enable) TRELLIS_SLOT(SetFocus)
  TRELLIS_SLOT(GetParent) TRELLIS_SLOT(GetWindow) TRELLIS_SLOT(IsEnabled)
  TRELLIS_SLOT(GetChildCount) TRELLIS_SLOT(GetNthChild) TRELLIS_SLOT(AddQtagAttribute)
  TRELLIS_SLOT(SetAccessibilityInformation) TRELLIS_SLOT(ClearAccessibilityInformation)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider sVersion2(kZELItemSuite, 2, Procs<ZELItemSuite2>());
// Built from the same slots as version 2, so a procedure found in both tables behaves alike in
// both.
Trellis::SuiteProvider sVersion3(kZELItemSuite, 3, Procs<ZELItemSuite3>());

}  // namespace
}  // namespace WRZEL
