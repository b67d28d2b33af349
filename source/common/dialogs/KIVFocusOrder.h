#pragma once

#include <vector>

#include "zel/source/common/Lifetime.h"

class KIVDialog;
class KIVItem;

// Collects which item is to follow which, and then reorders a dialog's items to match.
class KIVFocusListConstructor {
 public:
  void SetFirstItem(KIVItem* item);
  // Replaces an earlier successor. Throws 'PARM' for a null item or an item paired with itself.
  void AddPair(KIVItem* item, KIVItem* next);
  // Moves the chain to the front of the item list. The requests are used up even when this throws.
  void ConstructFocusChain(KIVDialog& dialog);
  void Clear() { *this = {}; }

 private:
  struct Pair {
    ZEL::Weak<KIVItem> item;
    ZEL::Weak<KIVItem> next;
  };

  KIVItem* SuccessorOf(const KIVItem* item) const;

  ZEL::Weak<KIVItem> first_;
  std::vector<Pair> pairs_;
};

namespace KIVSpace {

// The one adjustment of a classic dialog's focus order that can be open at a time.
class FocusOrder {
 public:
  static void Initialize(KIVDialog&) { sKIVFocusListConstructor.Clear(); }
  static void SetFirstFocus(KIVItem* item) { sKIVFocusListConstructor.SetFirstItem(item); }
  static void QueueRequest(KIVItem* item, KIVItem* next) {
    sKIVFocusListConstructor.AddPair(item, next);
  }
  static void ExecuteRequestsForDialog(KIVDialog& dialog) {
    sKIVFocusListConstructor.ConstructFocusChain(dialog);
  }

 private:
  static inline KIVFocusListConstructor sKIVFocusListConstructor;
};

}  // namespace KIVSpace
