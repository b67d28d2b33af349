#pragma once

#include "source/common/interfaces/RefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// The interface behind a notifier reference, which lasts for one notification.
class NotifierRefTarget : public RefTarget {
 public:
  KIVNotifierRef GetAPIRef() { return reinterpret_cast<KIVNotifierRef>(this); }

  // Null when the notification is about no item, or names no dialog.
  virtual ItemRefTarget* GetItem() = 0;
  virtual DialogRefTarget* GetDialog() = 0;

  // Copies at most `size` - 1 characters and a terminator.
  virtual void GetNotifierType(char* buffer, uint32_t size) = 0;
  virtual bool IsNotifierType(const char* type) = 0;

  // Hand a classic notifier to a classic object's Notify.
  virtual void NotifyInDialog(KIVDialog& dialog) {}
  virtual void NotifyInItem(KIVItem& item) {}
  virtual void NotifyInEntry(KIVEntry& entry) {}
  virtual void NotifyInListEntry(KIVListEntry& entry) {}
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
