#include "kiv/legacy/ZELWindowSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/Window.h"

namespace WRZEL {
namespace {

struct WindowProcs : CastProcs<ZELWindowRef, ZELVisualObjectRef> {
  static ZELErr GetIDConstants(ZELWindowIDConstants1* constants, uint32_t version, uint32_t size) {
    return FillIDConstants(
        constants, version, size,
        {
            .kRect_ContentBounds = PointerToAPIRef(&ZEL::Window::kRect_ContentBounds),
            .kRect_FrameBounds = PointerToAPIRef(&ZEL::Window::kRect_FrameBounds),
            .kStyle_ModalWindow = PointerToAPIRef(&ZEL::Window::kStyle_ModalWindow),
            .kStyle_FloatingWindow = PointerToAPIRef(&ZEL::Window::kStyle_FloatingWindow),
            .kStyle_DocumentWindow = PointerToAPIRef(&ZEL::Window::kStyle_DocumentWindow),
        });
  }

  static ZELErr Create(ZELWindowRef* window, ZELIDRef style, int32_t resizable, GtkWidget* parent) {
    return Call(style, {window}, [&](const ZEL::ID& id) {
      *window = PointerToAPIRef(new ZEL::Window(id, resizable, true, parent));
    });
  }

  static ZELErr Create_Deprecated(ZELWindowRef* window, ZELIDRef style, int32_t resizable) {
    return Create(window, style, resizable, nullptr);
  }

  static ZELErr Destroy(ZELWindowRef window) {
    return Call(window, {}, [](ZEL::Window& target) {
      // No focus is to move while the items go.
      target.GetFocusChain(false).Clear();
      target.Destroy();
    });
  }

  static ZELErr SetTitle(ZELWindowRef window, const uint16_t* title) {
    return Call(window, {title}, [&](ZEL::Window& target) { target.SetTitle(ToText(title)); });
  }

  static ZELErr MainPane(ZELWindowRef window, ZELPaneRef* pane) {
    return Call(window, {pane},
                [&](ZEL::Window& target) { *pane = PointerToAPIRef(target.MainPane()); });
  }

  static ZELErr SetMinHeight(ZELWindowRef window, int32_t height) {
    return Set(window, &ZEL::Window::SetMinHeight, height);
  }

  static ZELErr SetMinWidth(ZELWindowRef window, int32_t width) {
    return Set(window, &ZEL::Window::SetMinWidth, width);
  }

  static ZELErr GetMinHeight(ZELWindowRef window, int32_t* height) {
    return Get(window, &ZEL::Window::GetMinHeight, height);
  }

  static ZELErr GetMinWidth(ZELWindowRef window, int32_t* width) {
    return Get(window, &ZEL::Window::GetMinWidth, width);
  }

  static ZELErr GetUseAutomaticFocusChain(ZELWindowRef window, int32_t* automatic) {
    return Get(window, &ZEL::Window::GetUseAutomaticFocusChain, automatic);
  }

  static ZELErr SetUseAutomaticFocusChain(ZELWindowRef window, int32_t automatic) {
    return Set(window, &ZEL::Window::SetUseAutomaticFocusChain, automatic != 0);
  }

  // None while the item is being destroyed: its destroy event may be past, so a client that took
  // it then would never hear that it goes.
  static ZELErr GetCurrentFocusItem(ZELWindowRef window, ZELItemRef* item) {
    return Call(window, {item}, [&](ZEL::Window& target) {
      ZEL::Item* focused = target.GetFocusChain(false).GetCurrentItem();
      *item = PointerToAPIRef(focused && !focused->IsBeingDestroyed() ? focused : nullptr);
    });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, WindowProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(GetIDConstants) TRELLIS_SLOT(Create)
  TRELLIS_SLOT(Destroy) TRELLIS_SLOT(SetTitle) TRELLIS_SLOT(MainPane) TRELLIS_SLOT(SetMinHeight)
  TRELLIS_SLOT(SetMinWidth) TRELLIS_SLOT(GetMinHeight) TRELLIS_SLOT(GetMinWidth)
  TRELLIS_SLOT(GetUseAutomaticFocusChain) TRELLIS_SLOT(SetUseAutomaticFocusChain)
  TRELLIS_SLOT(GetCurrentFocusItem) TRELLIS_SLOT(Create_Deprecated)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELWindowSuite, 2, Procs<ZELWindowSuite2>());
Trellis::SuiteProvider sVersion3(kZELWindowSuite, 3, Procs<ZELWindowSuite3>());

}  // namespace
}  // namespace WRZEL
