#include "kiv/ZELVisualObjectSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/VisualObject.h"

namespace WRZEL {
namespace {

std::wstring TextOf(const ZEL::VisualObject& object, ZELIDRef id) {
  std::wstring text;
  object.GetText(*APIRefToPointer(id), text);
  return text;
}

struct VisualObjectProcs {
  static ZELErr GetIDConstants(ZELVisualObjectIDConstants1* constants, uint32_t version,
                               uint32_t size) {
    return FillIDConstants(constants, version, size,
                           {
                               .kText_Title = PointerToAPIRef(&ZEL::VisualObject::kText_Title),
                           });
  }

  static ZELErr SetRect(ZELVisualObjectRef object, ZELIDRef id, const WRZELRect* rect) {
    return Call(object, {id, rect},
                [&](ZEL::VisualObject& target) { target.SetRect(*APIRefToPointer(id), *rect); });
  }

  static ZELErr SetText(ZELVisualObjectRef object, ZELIDRef id, const uint16_t* text) {
    return Call(object, {id, text}, [&](ZEL::VisualObject& target) {
      target.SetText(*APIRefToPointer(id), ToText(text));
    });
  }

  static ZELErr SetFont(ZELVisualObjectRef object, int32_t font) {
    return Set(object, &ZEL::VisualObject::SetFont, font);
  }

  static ZELErr SetVisibility(ZELVisualObjectRef object, int32_t visible) {
    return Call(object, {}, [&](ZEL::VisualObject& target) {
      return CodeOf(target.SetVisibility(visible), kVisibilityCodes);
    });
  }

  static ZELErr GetRect(ZELVisualObjectRef object, ZELIDRef id, WRZELRect* rect) {
    return Call(object, {id, rect},
                [&](ZEL::VisualObject& target) { *rect = target.GetRect(*APIRefToPointer(id)); });
  }

  static ZELErr HasRect(ZELVisualObjectRef object, ZELIDRef id, int32_t* has) {
    return Call(object, {id, has},
                [&](ZEL::VisualObject& target) { *has = target.HasRect(*APIRefToPointer(id)); });
  }

  static ZELErr GetTextBufferLength(ZELVisualObjectRef object, ZELIDRef id, uint32_t* length) {
    return Call(object, {id, length},
                [&](ZEL::VisualObject& target) { *length = BufferLengthOf(TextOf(target, id)); });
  }

  static ZELErr GetText(ZELVisualObjectRef object, ZELIDRef id, uint32_t length, uint16_t* buffer) {
    return Call(object, {id, buffer}, [&](ZEL::VisualObject& target) {
      return CopyText(TextOf(target, id), length, buffer);
    });
  }

  static ZELErr HasText(ZELVisualObjectRef object, ZELIDRef id, int32_t* has) {
    return Call(object, {id, has},
                [&](ZEL::VisualObject& target) { *has = target.HasText(*APIRefToPointer(id)); });
  }

  static ZELErr IsVisible(ZELVisualObjectRef object, int32_t* visible) {
    return Get(object, &ZEL::VisualObject::IsVisible, visible);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, VisualObjectProcs)
  TRELLIS_SLOT(GetIDConstants) TRELLIS_SLOT(SetRect) TRELLIS_SLOT(SetText) TRELLIS_SLOT(SetFont)
  TRELLIS_SLOT(SetVisibility) TRELLIS_SLOT(GetRect) TRELLIS_SLOT(HasRect)
  TRELLIS_SLOT(GetTextBufferLength) TRELLIS_SLOT(GetText) TRELLIS_SLOT(HasText)
  TRELLIS_SLOT(IsVisible)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion1(kZELVisualObjectSuite, 1, Procs<ZELVisualObjectSuite1>());

}  // namespace
}  // namespace WRZEL
