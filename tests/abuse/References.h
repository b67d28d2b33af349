#pragma once

#include <algorithm>
#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "tests/abuse/Dice.h"

// The references of one kind that a client has been given, live or not.
template <class Ref>
class Pool {
 public:
  // Also makes it the likeliest next choice.
  void Add(Ref reference) {
    if (!reference) return;
    newest_ = reference;
    if (std::ranges::find(all_, reference) != all_.end()) return;
    all_.push_back(reference);
    maybe_live_.push_back(reference);
  }

  // Null when none is left.
  Ref AnyLive(Dice& dice) {
    if (dice.OneIn(2) && is_live(newest_)) return newest_;
    while (!maybe_live_.empty()) {
      const Ref reference = dice.AnyOf(maybe_live_);
      if (is_live(reference)) return newest_ = reference;
      std::erase(maybe_live_, reference);
    }
    return nullptr;
  }

  // Live or destroyed. The newest is often one that a call further up the stack is still using.
  Ref AnyEverSeen(Dice& dice) const {
    return all_.empty() || dice.OneIn(2) ? newest_ : dice.AnyOf(all_);
  }

  const std::vector<Ref>& all() const { return all_; }
  void Clear() {
    all_.clear();
    maybe_live_.clear();
  }

  std::function<bool(Ref)> is_live = [](Ref) { return true; };

 private:
  std::vector<Ref> all_;
  std::vector<Ref> maybe_live_;
  Ref newest_ = nullptr;
};

template <class... Refs>
struct PoolsOf : std::tuple<Pool<Refs>...> {
  template <class T>
  static constexpr bool kHas = (std::is_same_v<T, Refs> || ...);

  template <class Ref>
  Pool<Ref>& Of() {
    return std::get<Pool<Ref>>(*this);
  }
  void* AnyOfAnyKind(Dice& dice) {
    void* const choices[] = {Of<Refs>().AnyLive(dice)...};
    return dice.AnyOf(choices);
  }
  void Clear() { (Of<Refs>().Clear(), ...); }
};

using Pools =
    PoolsOf<KIVDialogRef, KIVItemRef, KIVListRef, KIVEntryRef, KIVHierarchyListRef, KIVListEntryRef,
            KIVNotifierRef, KIVRadioGroupRef, KIVDrawerRef, KIVImageRef, KIVIconRef, KIVTrackerRef>;

// A dialog-manager reference, which the library checks.
template <class T>
concept Reference = Pools::kHas<T>;
