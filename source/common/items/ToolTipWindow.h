#pragma once

#include "source/common/dialogs/KIVDialog.h"

// What the windows of the two kinds of tool tip, the items' and the common one, are made from.
namespace ToolTipWindow {

// A hidden popup of the library's own. Null when the platform makes none.
KIVDialog* Create(KIVDialogInitProc init_proc);

// Whether the runtime and the state of the application allow a tip.
bool MayShow();

// Sizes the window to the text's item, and gives that size.
NPoint FitToText(KIVDialog& window, KIVItem& item, const KIVUIString& text);

// An init procedure that hides the window.
WRErr TooltipInit(KIVDialogRef dialog);
// A draw procedure that frames the window, for a platform whose popups have no border.
void TooltipDrawProc(KIVSpace::CallbackTarget* dialog, KIVDrawerRef drawer);

}  // namespace ToolTipWindow
