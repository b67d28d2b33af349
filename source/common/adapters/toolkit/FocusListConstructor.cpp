#include "source/common/adapters/toolkit/FocusListConstructor.h"

#include "framework/WRErrException.h"
#include "zel/source/common/Window.h"

namespace KIVSpace {
namespace {

void AppendIfIn(ZEL::Window& window, ZEL::Item* item) {
  if (item->GetWindow() != &window) return;
  window.GetFocusChain(false).AppendItem(item);
}

}  // namespace

FocusListConstructor& FocusListConstructor::Instance() {
  // Never destroyed: at process exit GTK is no longer there to release items with.
  static auto* const instance = new FocusListConstructor;
  return *instance;
}

void FocusListConstructor::SetFirst(ZEL::Item* item) { first_ = item; }

void FocusListConstructor::SetNext(ZEL::Item* item, ZEL::Item* next) {
  if (!item || !next || item == next) throw Trellis::WRErrException(kWRErr_BadArgument);
  if (!first_) first_ = item;
  links_[item] = {item, next};
}

ZEL::Item* FocusListConstructor::SuccessorOf(const ZEL::Item* item) const {
  const auto found = links_.find(item);
  return found == links_.end() ? nullptr : found->second.next.get();
}

ZEL::Item* FocusListConstructor::FirstLiveFrom(ZEL::Item* item) const {
  for (size_t steps = 0; item && steps <= links_.size(); ++steps) {
    if (!item->IsBeingDestroyed()) return item;
    item = SuccessorOf(item);
  }
  return nullptr;
}

void FocusListConstructor::ForgetDestroyedItems() {
  first_ = FirstLiveFrom(first_.get());
  for (auto& [item, link] : links_) link.next = FirstLiveFrom(link.next.get());
  std::erase_if(links_, [](const auto& entry) { return entry.first->IsBeingDestroyed(); });
}

void FocusListConstructor::BuildChain(ZEL::Window& window) const {
  window.SetUseAutomaticFocusChain(false);
  window.GetFocusChain(false).Clear();
  // The links may form a ring. Going round again adds nothing, so it is enough to bound the walk.
  ZEL::Item* item = first_.get();
  for (size_t steps = 0; item && steps <= links_.size(); ++steps) {
    AppendIfIn(window, item);
    item = SuccessorOf(item);
  }
}

}  // namespace KIVSpace
