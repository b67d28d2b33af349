#include "zel/source/common/ItemHierarchy.h"

namespace ZEL {

ItemHierarchy::iterator::iterator(Item* root) {
  if (root && root->size() > 0) parents_.push_back(root);
}

ItemHierarchy::iterator& ItemHierarchy::iterator::operator++() {
  if (Item* current = **this; current->size() > 0) parents_.push_back(current);
  if (++position_ == parents_.front()->size()) {
    parents_.pop_front();
    position_ = 0;
  }
  return *this;
}

ItemHierarchy::iterator ItemHierarchy::iterator::operator++(int) {
  iterator before = *this;
  ++*this;
  return before;
}

}  // namespace ZEL
