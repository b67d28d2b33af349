/* Tells a notify procedure what happened. A notifier lasts only until that procedure returns. A
 * procedure fails when a reference is null, destroyed or of another kind, or when a pointer is
 * null that it does not say may be. It then changes nothing and gives 0, false or null unless
 * it says otherwise. */
#ifndef KIV_NOTIFIER_SUITE_H
#define KIV_NOTIFIER_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVNotifierSuite "KIV Notifier Suite"
#define kKIVNotifierSuiteVersion 2

enum { kKIVNotifierTypeMaxBufferSize = 16384 };

typedef struct KIVNotifierSuite2 {
  /* The item that the notification is about. Null when a toolkit control that has no item of its
   * own notifies the dialog, and for the close request (kKIVNotifier_CloseHit) of a dialog that
   * has neither a cancel nor a default item; no other notification is about the dialog itself. */
  KIVItemRef (*GetItem)(KIVNotifierRef notifier);
  /* The dialog. On this platform null except in the dialog's own notify procedure. */
  KIVDialogRef (*GetDialog)(KIVNotifierRef notifier);
  /* Whether the type is exactly this kKIVNotifier_ name. */
  KIVBoolean (*IsNotifierType)(KIVNotifierRef notifier, const char* notifierType);
  /* Copies at most `size` - 1 characters of the type and a terminator. Writes nothing unless
   * `size` is from 1 to kKIVNotifierTypeMaxBufferSize. */
  void (*GetNotifierType)(KIVNotifierRef notifier, char* buffer, uint32_t size);
  /* Makes the notifying text edit skip the clipboard command that it announced. No effect on
   * this platform. */
  void (*SkipNextClipboardOperation)(KIVNotifierRef notifier, KIVBoolean skip);
} KIVNotifierSuite2;

#endif
