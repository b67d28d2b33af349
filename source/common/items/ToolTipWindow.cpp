#include "source/common/items/ToolTipWindow.h"

#include "framework/Shell.h"
#include "source/common/drawing/KIVDrawer.h"
#include "source/common/items/KIVItem.h"
#include "source/common/runtime/KIV.h"

namespace ToolTipWindow {

using KIVSpace::DialogRefTarget;
using Trellis::ReferenceFromAPIRef;

KIVDialog* Create(KIVDialogInitProc init_proc, const char* name, uint32_t options) {
  constexpr int32_t kDialogID = 1010;
  return KIVDialog::Create(Runtime().GetPlugin(), name, kDialogID, kKIVDialogStyle_Popup, init_proc,
                           nullptr, options);
}

bool MayShow() { return Runtime().tool_tips_enabled && KIV::IsApplicationActive(); }

NPoint FitToText(KIVDialog& window, KIVItem& item, const KIVUIString& text) {
  item.SetText(text);
  NPoint size = {};
  item.GetBestSize(&size);
  window.Size(size.h, size.v);
  return size;
}

WRErr TooltipInit(KIVDialogRef dialog) {
  return Trellis::CatchAsCode([&] { ReferenceFromAPIRef<DialogRefTarget>(dialog).Hide(); });
}

void TooltipDrawProc(KIVSpace::CallbackTarget* dialog, KIVDrawerRef drawer) {
  DrawFramed(dialog, drawer, std::nullopt);
}

void DrawFramed(KIVSpace::CallbackTarget* dialog, KIVDrawerRef drawer,
                std::optional<KIVColor> color) {
  Trellis::CatchAndDrop([&] {
    auto& port = ReferenceFromAPIRef<KIVDrawer>(drawer);
    auto& window = ReferenceFromAPIRef<DialogRefTarget>(dialog);
    window.Draw(port);
    NRect frame = {};
    window.GetLocalRect(frame);
    if (color) port.SetKIVColor(*color);
    port.DrawRect(frame);
  });
}

}  // namespace ToolTipWindow
