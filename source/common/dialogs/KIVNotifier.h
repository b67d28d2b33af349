#pragma once

#include <string>

#include "framework/NoCopy.h"
#include "source/common/interfaces/NotifierRefTarget.h"

// Tells a notify procedure what happened. It lives on the stack of the call that sends it, and
// clients see its adapter.
class KIVNotifier : public Trellis::Verifiable, Trellis::NoCopy {
 public:
  // A null dialog stands for the item's, and a null type for a user change.
  KIVNotifier(KIVItem* item, KIVDialog* dialog, const char* type);
  ~KIVNotifier() override;

  // Null when the notifier names none, or a client has destroyed it meanwhile.
  KIVItem* GetItem() const { return item_.get(); }
  KIVDialog* GetDialog() const { return dialog_.get(); }

  bool IsNotifierType(const char* type) const { return type && type_ == type; }
  const char* GetNotifierType() const { return type_.c_str(); }
  // Copies at most `size` - 1 characters and a terminator. A size of 0 sets no bound.
  void GetNotifierType(char* buffer, uint32_t size) const;

  KIVNotifier* GetAPIRef() { return this; }
  KIVSpace::NotifierRefTarget* GetAdapter() const { return adapter_; }

 private:
  const ZEL::Weak<KIVItem> item_;
  const ZEL::Weak<KIVDialog> dialog_;
  const std::string type_;
  KIVSpace::NotifierRefTarget* const adapter_;
};
