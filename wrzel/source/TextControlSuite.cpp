/*
 * Publishes versions 2 and 3 of the text control suite: plain text fields, spin edits and the
 * client's handler for number errors. A spin edit is made in two steps, first a plain field
 * through Create, then a decorator around it that receives units, range and value while its change
 * events are held back. Selection and number access come from TextProcs. The error handler is one
 * object shared by the whole library, not one for each field.
 */
#include "kiv/legacy/ZELTextControlSuite.h"
#include "wrzel/source/TextProcedures.h"
#include "zel/source/common/IncrementTextDecorator.h"
#include "zel/source/common/TextControl.h"

namespace WRZEL {
namespace {

using ZEL::NumericValue;
using ZEL::TextControl;

// By KIVUnits code.
constexpr const ZEL::ID* kUnits[kKIVUnits_Count] = {
    &NumericValue::kUnits_None,       &NumericValue::kUnits_Point,      &NumericValue::kUnits_Inch,
    &NumericValue::kUnits_Millimeter, &NumericValue::kUnits_Centimeter, &NumericValue::kUnits_Pica,
    &NumericValue::kUnits_Percent,    &NumericValue::kUnits_Degree,     &NumericValue::kUnits_Q,
    &NumericValue::kUnits_Base16,     &NumericValue::kUnits_Pixel,      &NumericValue::kUnits_Time};

// Passes a field's refusals on to the client's procedure.
class WRZELNumericErrorHandler : public ZEL::INumericErrorHandler {
 public:
  // Null is allowed and silences the handler, because Report tests the pointer before each call.
  void SetProcedure(ZELNumberErrorProc proc) { proc_ = proc; }

  void OutOfRangeError(const ZEL::Text& text) override { Report(text, kZELNumberError_OutOfRange); }
  void InvalidNumberError(const ZEL::Text& text) override { Report(text, kZELNumberError_Invalid); }

 private:
  // Takes the field as a ZEL::Item, the base that both error kinds can be reported through, so the
  // client's procedure receives an item reference.
  void Report(const ZEL::Item& field, int32_t error) const {
    if (proc_) ZEL::CallClient([&] { proc_(PointerToAPIRef(&field), error); });
  }

  ZELNumberErrorProc proc_ = nullptr;
};

using StyleChoice = std::pair<bool, const ZEL::ID&>;

// Turns the flags into the list of styles that the constructor takes, in the order given. For
// example, read_only = 1, selectable = 0 and a left justification, with the rest off, give
// kStyle_ReadOnly and kStyle_LeftJustify.
std::vector<ZEL::ID> ChosenStyles(std::initializer_list<StyleChoice> choices) {
  std::vector<ZEL::ID> styles;
  for (const auto& [chosen, style] : choices) {
    if (chosen) styles.push_back(style);
  }
  return styles;
}

// Stops, at the item, the events that showing a new text sends, for as long as it lives.
class [[nodiscard]] TextChangesHeldBack {
 public:
  // The item is held by reference and must outlive this object, since the destructor calls it
  // again.
  explicit TextChangesHeldBack(ZEL::Item& item) : item_(item) {
    for (uint32_t event : {ZEL::kEvent_TextChanged, ZEL::kEvent_Commit}) {
      // A handler that does not let the event propagate consumes it.
      handlers_.push_back(item_.SetEventHandler(event, [](ZEL::EventInfo&) {}));
    }
  }
  // A copy would remove the same handlers a second time, and end the silence while the first
  // object still lives.
  TextChangesHeldBack(const TextChangesHeldBack&) = delete;
  TextChangesHeldBack& operator=(const TextChangesHeldBack&) = delete;
  // Removes just the handlers this object added, by the ids it kept; others on the item are left
  // alone.
  ~TextChangesHeldBack() {
    for (uint32_t id : handlers_) item_.RemoveEventHandler(id);
  }

 private:
  ZEL::Item& item_;
  std::vector<uint32_t> handlers_;
};

// Wraps an existing field in a spin edit and returns the reference of the decorator, not of the
// inner field. It must run inside Call, which turns its exceptions into a status code.
ZELTextControlRef WrapInSpinEdit(ZEL::Text* text, const ZEL::ID& units, float minimum,
                                 float maximum, float value) {
  // Held for the whole function and declared before the event guard, so the guard is destroyed
  // first and still has an item to remove its handlers from.
  const ZEL::Held<ZEL::Text> spin_edit(new ZEL::IncrementTextDecorator(text));
  // Setting the number commits the field. Neither the window nor a handler of the parents may hear
  // of a control that the client has not been given yet.
  const TextChangesHeldBack quiet(*spin_edit);
  ZEL::NumericTextHandler& number = spin_edit->Numeric();
  // Units and limits go in before the value, so that the number is set on a field that already has
  // its final range.
  number.SetUnits(units);
  number.SetMinFloatValue(minimum);
  number.SetMaxFloatValue(maximum);
  number.SetFloatValue(value);
  // Setting the number runs toolkit code that may end in the control being destroyed. The
  // exception keeps a dead reference from reaching the client, which gets kZELErr_Failed instead.
  if (spin_edit->IsDestroyed()) throw std::runtime_error("the spin edit was destroyed");
  return PointerToAPIRef(spin_edit.get());
}

struct TextControlProcs : TextProcs<ZELTextControlRef> {
  static ZELErr GetIDConstants(ZELTextControlIDConstants1* constants, uint32_t version,
                               uint32_t size) {
    return FillIDConstants(
        constants, version, size,
        {
            .kStyle_ReadOnly = PointerToAPIRef(&TextControl::kStyle_ReadOnly),
            .kStyle_Selectable = PointerToAPIRef(&TextControl::kStyle_Selectable),
            .kStyle_Password = PointerToAPIRef(&TextControl::kStyle_Password),
            .kStyle_MultiLine = PointerToAPIRef(&TextControl::kStyle_MultiLine),
            .kStyle_HorizontalScrollbar = PointerToAPIRef(&TextControl::kStyle_HorizontalScrollbar),
            .kStyle_VerticalScrollbar = PointerToAPIRef(&TextControl::kStyle_VerticalScrollbar),
            .kStyle_LeftJustify = PointerToAPIRef(&TextControl::kStyle_LeftJustify),
            .kStyle_CenterJustify = PointerToAPIRef(&TextControl::kStyle_CenterJustify),
            .kStyle_RightJustify = PointerToAPIRef(&TextControl::kStyle_RightJustify),
        });
  }

  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* text,
                       KIVBoolean read_only, KIVBoolean selectable, KIVBoolean password,
                       KIVBoolean multi_line, KIVBoolean horizontal_scroll_bar,
                       KIVBoolean vertical_scroll_bar, int32_t justification,
                       ZELTextControlRef* field) {
    // A null text is refused here, although ToText would take it as empty.
    return Call(parent, {bounds, text, field}, [&](ZEL::Pane& pane) {
      // The three justification tests exclude each other, so at most one of those styles is added;
      // an unknown code adds none.
      const std::vector<ZEL::ID> styles = ChosenStyles({
          {read_only, TextControl::kStyle_ReadOnly},
          {selectable, TextControl::kStyle_Selectable},
          {password, TextControl::kStyle_Password},
          {multi_line, TextControl::kStyle_MultiLine},
          {horizontal_scroll_bar, TextControl::kStyle_HorizontalScrollbar},
          {vertical_scroll_bar, TextControl::kStyle_VerticalScrollbar},
          {justification == kZELJustify_Left, TextControl::kStyle_LeftJustify},
          {justification == kZELJustify_Center, TextControl::kStyle_CenterJustify},
          {justification == kZELJustify_Right, TextControl::kStyle_RightJustify},
      });
      *field = PointerToAPIRef(new TextControl(&pane, *bounds, ToText(text), styles));
    });
  }

  static ZELErr CreateSpinEdit(ZELPaneRef parent, const WRZELRect* bounds, KIVBoolean read_only,
                               KIVBoolean selectable, int32_t justification, float minimum,
                               float maximum, float value, KIVUnits units,
                               ZELTextControlRef* field) {
    // The output is tested here because Create is given a local variable in its place and would
    // not notice a null. The unit code must lie from 0 to kKIVUnits_Count - 1, as it indexes
    // kUnits below: 0 picks kUnits_None, 2 picks kUnits_Inch. Parent and bounds are left for
    // Create to test.
    if (!field || units < 0 || units >= kKIVUnits_Count) return kZELErr_BadArgument;
    // Create answers a null text with kZELErr_BadArgument, so it needs a real pointer.
    constexpr uint16_t kNoText[] = {0};
    ZELTextControlRef inner = nullptr;
    // The four false arguments turn off password, multiple lines and both scroll bars.
    const ZELErr error = Create(parent, bounds, kNoText, read_only, selectable, false, false, false,
                                false, justification, &inner);
    if (error != kZELErr_None) return error;
    // The client's reference is assigned only once the wrapping has succeeded; after an exception
    // it keeps its old value.
    return Call(inner, {}, [&](ZEL::Text& text) {
      *field = WrapInSpinEdit(&text, *kUnits[units], minimum, maximum, value);
    });
  }

  static ZELErr DisableAccelerators(ZELTextControlRef field, KIVBoolean disable) {
    return Set(field, &ZEL::Text::DisableAccelerators, disable != 0);
  }

  static ZELErr SetGlobalNumberErrorHandler(ZELNumberErrorProc proc) {
    // Static because the toolkit is given its address and may use it long after this call returns.
    static WRZELNumericErrorHandler sHandler;
    // The procedure is stored before the handler is installed, so the first report already finds
    // it. A null procedure both clears the pointer and takes the handler out.
    sHandler.SetProcedure(proc);
    ZEL::NumericTextHandler::SetErrorHandler(proc ? &sHandler : nullptr);
    return kZELErr_None;
  }

  static ZELErr SetMaxTextLength(ZELTextControlRef field, int32_t length) {
    return Set(field, &ZEL::Text::SetMaxTextLength, length);
  }

  static ZELErr GetMaxTextLength(ZELTextControlRef field, int32_t* length) {
    return Get(field, &ZEL::Text::GetMaxTextLength, length);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  // TextProcs also offers integer versions of the value and its limits; they have no slot here, so
  // clients of this suite use the float ones.
  TRELLIS_BEGIN_TABLE(Table, TextControlProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(GetIDConstants) TRELLIS_SLOT(Create)
  TRELLIS_SLOT(CreateSpinEdit) TRELLIS_SLOT(Destroy) TRELLIS_SLOT(DisableAccelerators)
  TRELLIS_SLOT(SetSelectionRange) TRELLIS_SLOT(SetGlobalNumberErrorHandler)
  TRELLIS_SLOT(SetFloatValue) TRELLIS_SLOT(SetMinFloatValue) TRELLIS_SLOT(SetMaxFloatValue)
  TRELLIS_SLOT(SetSmallIncrement) TRELLIS_SLOT(SetLargeIncrement) TRELLIS_SLOT(SetPrecision)
  TRELLIS_SLOT(GetSelectionRange) TRELLIS_SLOT(GetFloatValue) TRELLIS_SLOT(GetMinFloatValue)
  TRELLIS_SLOT(GetMaxFloatValue) TRELLIS_SLOT(GetSmallIncrement) TRELLIS_SLOT(GetLargeIncrement)
  TRELLIS_SLOT(GetPrecision) TRELLIS_SLOT(SetMaxTextLength) TRELLIS_SLOT(GetMaxTextLength)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider sVersion2(kZELTextControlSuite, 2, Procs<ZELTextControlSuite2>());
// Both versions are built from the same procedures, so a change to one of them can affect clients
// of either version.
Trellis::SuiteProvider sVersion3(kZELTextControlSuite, 3, Procs<ZELTextControlSuite3>());

}  // namespace
}  // namespace WRZEL
