#pragma once

#include <map>
#include <string>

#include "source/common/interfaces/RefTarget.h"

namespace ZEL {
class Pane;
}

namespace KIVSpace {

class ZELWindowAdapter;

// Makes the toolkit control and the adapter that an item type name stands for.
class ZELAdaptedItemFactory {
 public:
  // `bounds` are in the window's coordinates. `parent` is null, an item group or a frame. Every
  // failure gives null.
  static ItemRefTarget* CreateAdaptedZELItem(ZELWindowAdapter& window, ItemRefTarget* parent,
                                             const char* type, const NRect& bounds, int32_t id,
                                             void* userData, int32_t options) noexcept;

 private:
  // Makes a control and registers its adapter. The bounds are in the pane's coordinates.
  using Creator = ZEL::Item* (*)(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  ZELAdaptedItemFactory() { Init(); }

  void Init();
  template <class... Kinds>
  void InsertKinds();
  // The first creator of a type stays.
  void InsertItemType(const char* type, Creator creator);

  std::map<std::string, Creator, std::less<>> creators_;
};

}  // namespace KIVSpace
