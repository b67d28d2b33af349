#pragma once

#include <cstdint>
#include <memory>

#include "zel/source/common/Pane.h"

namespace ZEL {

class ScrollingViewImp : public virtual ItemImp {
 public:
  virtual void SetPageSize(int32_t horizontal, int32_t vertical) = 0;
  virtual void SetScrollPosition(int32_t horizontal, int32_t vertical) = 0;
  virtual void GetScrollPosition(int32_t& horizontal, int32_t& vertical) const = 0;
};

struct ScrollingViewImpFactory {
  static std::unique_ptr<ScrollingViewImp> Create(Pane& parent, const NRect& bounds);
};

// An area for scrollable contents. On this platform it cannot be scrolled, moved or resized, and
// sends no event, not even kEvent_Destroy.
class ScrollingView : public TextlessItem {
 public:
  static const ID kRect_ViewBounds;

  ScrollingView(Pane* parent, const NRect& bounds);

  void SetPageSize(int32_t horizontal, int32_t vertical) { imp_.SetPageSize(horizontal, vertical); }
  void SetScrollPosition(int32_t horizontal, int32_t vertical) {
    imp_.SetScrollPosition(horizontal, vertical);
  }
  void GetScrollPosition(int32_t& horizontal, int32_t& vertical) const {
    imp_.GetScrollPosition(horizontal, vertical);
  }

 private:
  ScrollingViewImp& imp_;
};

}  // namespace ZEL
