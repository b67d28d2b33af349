#pragma once

#include <cstddef>
#include <deque>
#include <iterator>

#include "zel/source/common/Item.h"

namespace ZEL {

// The items below a root, breadth first. The tree must not change during a walk.
class ItemHierarchy {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Item*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Item*;

    iterator() = default;
    explicit iterator(Item* root);

    Item* operator*() const { return parents_.front()->GetChildren()[position_]; }
    iterator& operator++();
    iterator operator++(int);
    bool operator==(const iterator&) const = default;

   private:
    // The items whose children are still to be visited; empty at the end.
    std::deque<Item*> parents_;
    size_t position_ = 0;
  };

  explicit ItemHierarchy(Item* root) : root_(root) {}

  Item* GetRootItem() const { return root_; }
  iterator begin() const { return iterator(root_); }
  iterator end() const { return {}; }

 private:
  Item* root_;
};

}  // namespace ZEL
