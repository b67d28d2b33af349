#pragma once

#include <optional>

#include "source/common/dialogs/KIVDialog.h"

// What the windows of the items' tool tips, the common tip and the popup displays are made from.
namespace ToolTipWindow {

// A hidden popup of the library's own. Null when the platform makes none.
KIVDialog* Create(KIVDialogInitProc init_proc, const char* name = nullptr, uint32_t options = 0);

// Whether the runtime and the state of the application allow a tip.
bool MayShow();

// Sizes the window to the text's item, and gives that size.
NPoint FitToText(KIVDialog& window, KIVItem& item, const KIVUIString& text);

// An init procedure that hides the window.
WRErr TooltipInit(KIVDialogRef dialog);
// A draw procedure that frames the window, for a platform whose popups have no border.
void TooltipDrawProc(KIVSpace::CallbackTarget* dialog, KIVDrawerRef drawer);
// Draws the window, and a frame in the given colour or else the current one.
void DrawFramed(KIVSpace::CallbackTarget* dialog, KIVDrawerRef drawer,
                std::optional<KIVColor> color);

}  // namespace ToolTipWindow
