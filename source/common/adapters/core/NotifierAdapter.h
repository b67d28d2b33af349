/*
 * Wraps a classic KIVNotifier as a reference and delivers it to dialogs, items and entries, each
 * of which receives the wrapped notifier's address, not the adapter's.
 */
#pragma once

#include "source/common/adapters/core/CoreWidgetAdapter.h"
#include "source/common/dialogs/KIVNotifier.h"
#include "source/common/items/KIVItem.h"
#include "source/common/lists/KIVEntry.h"
#include "source/common/lists/KIVListEntry.h"

namespace KIVSpace {

// The reference of a classic notifier.
class NotifierAdapter final : public NotifierRefTarget {
 public:
  explicit NotifierAdapter(KIVNotifier& notifier) : wrapped_(&notifier) {}

  ItemRefTarget* GetItem() override { return AdapterOf(Wrapped().GetItem()); }
  DialogRefTarget* GetDialog() override { return AdapterOf(Wrapped().GetDialog()); }
  void GetNotifierType(char* buffer, uint32_t size) override {
    Wrapped().GetNotifierType(buffer, size);
  }
  bool IsNotifierType(const char* type) override { return Wrapped().IsNotifierType(type); }

  void NotifyInDialog(KIVDialog& dialog) override { dialog.Notify(&Wrapped()); }
  void NotifyInItem(KIVItem& item) override { item.Notify(&Wrapped()); }
  void NotifyInEntry(KIVEntry& entry) override { entry.Notify(&Wrapped()); }
  void NotifyInListEntry(KIVListEntry& entry) override { entry.Notify(&Wrapped()); }

 private:
  // The other methods reach the notifier through here, so the null that Detach leaves behind is
  // dealt with in one place.
  KIVNotifier& Wrapped() const { return Trellis::Required(wrapped_); }
  void Detach() override { wrapped_ = nullptr; }

  // Not owned: nothing here deletes it. Null once detached.
  KIVNotifier* wrapped_;
};

}  // namespace KIVSpace
