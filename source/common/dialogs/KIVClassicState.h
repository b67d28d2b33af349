#pragma once

#include "kiv/KIVDialogTypes.h"
#include "source/common/dialogs/KIVDialogList.h"

// What the runtime holds for the classic object models.
struct KIVClassicState {
  KIVDialogList dialogs;

  // The window of KIVCommonDialogs::ShowToolTip, and the timer that hides it.
  ZEL::Weak<KIVDialog> tool_tip_dialog;
  KIVTimerID tool_tip_timer = 0;

  bool show_floating_dialogs_at_host_start = true;
  int32_t hide_all_depth = 0;
};

// The runtime's. These throw 'Parm' when there is no runtime.
KIVClassicState& ClassicState();
inline KIVDialogList& DialogList() { return ClassicState().dialogs; }
