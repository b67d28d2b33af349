#pragma once

#include "kiv/KIVDialogTypes.h"
#include "source/common/dialogs/KIVDialogList.h"
#include "source/common/drawing/KIVCachedPicture.h"

// What the runtime holds for the classic object models.
struct KIVClassicState {
  // The pictures that the library draws itself, to be loaded for its own plug-in.
  KIVCachedPicture dial_face;
  KIVCachedPicture slider_thumb{-16000, ""};
  KIVCachedPicture tree_entry_picture{-16094, ""};
  KIVCachedPicture tree_entry_alternate_picture{-16095, ""};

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
