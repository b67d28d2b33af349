// A text edit's clipboard commands, and the context menu that offers them.

#include "source/common/dialogs/ClassicText.h"
#include "source/common/dialogs/KIVNotifier.h"
#include "source/common/items/KIVTextEdit.h"
#include "source/common/lists/KIVList.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"

void KIVTextEdit::CutText() {
  // A password must not reach the clipboard as readable text, so cutting and copying are both
  // refused, before the client hears of them.
  if (IsPassword() || read_only_) return;
  RunClipboardCommand(kKIVNotifier_PreClipboardCut, &KIVTextEdit::PlatformCutText,
                      kKIVNotifier_PostClipboardCut);
}

void KIVTextEdit::CopyText() {
  if (IsPassword()) return;
  RunClipboardCommand(kKIVNotifier_PreClipboardCopy, &KIVTextEdit::PlatformCopyText,
                      kKIVNotifier_PostClipboardCopy);
}

void KIVTextEdit::PasteText() {
  if (read_only_) return;
  if (IsPassword() && ClipboardHasText()) {
    KIVUIString text;
    GetClipboardText(text);
    // The refusal comes before any notifier, so the client sees no sign of this paste.
    if (text.ContainsDoubleByteCharacters()) return KIVPlatformUtils::Beep();
  }
  RunClipboardCommand(kKIVNotifier_PreClipboardPaste, &KIVTextEdit::PlatformPasteText,
                      kKIVNotifier_PostClipboardPaste);
}

void KIVTextEdit::ClearText() {
  if (read_only_) return;
  RunClipboardCommand(kKIVNotifier_PreClipboardClear, &KIVTextEdit::PlatformClearText,
                      kKIVNotifier_PostClipboardClear);
}

void KIVTextEdit::RunClipboardCommand(const char* before, void (KIVTextEdit::*action)(),
                                      const char* after) {
  const ZEL::InUse keep(this);
  // Cleared before the first notifier, since the client sets it while handling that one; a skip
  // left from an earlier command would otherwise suppress this one. The second notifier is sent
  // even when the action was skipped.
  skip_clipboard_action_ = false;
  SendNotify(before);
  if (IsDestroyed()) return;
  if (!skip_clipboard_action_) (this->*action)();
  SendNotify(after);
}

void KIVTextEdit::UpdateContextMenu() {
  const ZEL::Held<KIVList> menu = GetList();
  if (!menu) return;
  int32_t start = 0;
  int32_t end = 0;
  GetSelectionRange(start, end);
  for (const Command command : {kCommand_Cut, kCommand_Copy, kCommand_Paste, kCommand_Clear}) {
    KIVEntry* const entry = menu->GetEntry(command);
    if (!entry) continue;
    const KIVUIString name = IndexString(nullptr, kKIVStringList_EditCommands, command);
    if (!name.empty()) entry->SetText(name);
    // Pasting depends on the clipboard alone. The other commands need a selection: with start and
    // end both at 4 there is just a caret, and they are disabled.
    entry->Enable(command == kCommand_Paste ? ClipboardHasText() : start != end);
  }
  menu->ActivateEntry(nullptr);
}

void KIVTextEdit::Notify(KIVNotifier* notifier) {
  if (!notifier || !notifier->IsNotifierType(kKIVNotifier_ContextMenuChanged)) {
    return KIVItem::Notify(notifier);
  }
  const ZEL::Held<KIVList> menu = GetList();
  const KIVEntry* const chosen = menu ? menu->GetActiveEntry() : nullptr;
  // No active entry means no command to run. The menu is put back into that state after a command,
  // so that the same one can be chosen again.
  if (!chosen) return;
  switch (chosen->GetID()) {
    case kCommand_Cut: CutText(); break;
    case kCommand_Copy: CopyText(); break;
    case kCommand_Paste: PasteText(); break;
    case kCommand_Clear: ClearText(); break;
  }
  menu->ActivateEntry(nullptr);
}
