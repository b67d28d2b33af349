#pragma once

#include <unordered_map>

#include "source/common/interfaces/RefTarget.h"

namespace KIVSpace {

// The focus order that a client is spelling out, link by link. There is one for all windows.
class FocusListConstructor {
 public:
  static FocusListConstructor& Instance();

  void Clear() { *this = {}; }
  void SetFirst(ZEL::Item* item);
  // Replaces an earlier successor. The first item linked starts the order, unless one was set.
  // Throws 'PARM' for a null item and for a link to itself.
  void SetNext(ZEL::Item* item, ZEL::Item* next);

  // Lets go of destroyed items and closes the gaps, or an order that is never applied would keep
  // their storage for ever.
  void ForgetDestroyedItems();

  // Makes the order the window's focus chain. Items that were destroyed meanwhile, or are in
  // another window, are passed over.
  void BuildChain(ZEL::Window& window) const;

 private:
  // The links keep their items' storage, so that a new item cannot inherit one by its address.
  struct Link {
    ZEL::Held<ZEL::Item> item;
    ZEL::Held<ZEL::Item> next;
  };

  ZEL::Item* SuccessorOf(const ZEL::Item* item) const;
  ZEL::Item* FirstLiveFrom(ZEL::Item* item) const;

  ZEL::Held<ZEL::Item> first_;
  std::unordered_map<const ZEL::Item*, Link> links_;
};

}  // namespace KIVSpace
