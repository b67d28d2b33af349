#pragma once

#include <memory>
#include <vector>

#include "zel/source/common/ListProtocol.h"
#include "zel/source/common/Pane.h"

namespace ZEL {

// The platform half keeps all that is known of the entries.
class HierarchyListBoxImp : public virtual ItemImp, public ListProtocol {
 public:
  virtual void EnableListItem(void* entry, bool enable) = 0;
  virtual bool IsListItemEnabled(void* entry) const = 0;
  virtual void SetMultipleSelectionStyle(bool multiple) = 0;
  virtual bool HasMultipleSelectionStyle() const = 0;

  virtual void CreateImageList(uint32_t format, uint32_t width, uint32_t height,
                               uint32_t depth) = 0;
  virtual void GetImageListInfo(uint32_t& format, uint32_t& width, uint32_t& height,
                                uint32_t& depth) const = 0;
  virtual bool HasImageList() const = 0;
  virtual void AddImageState(uint32_t state, void* image) = 0;
  virtual void SetImage(void* entry, uint32_t state) = 0;
  virtual uint32_t GetImage(void* entry) const = 0;
};

struct HierarchyListBoxImpFactory {
  static std::unique_ptr<HierarchyListBoxImp> Create(Pane& parent, const NRect& bounds,
                                                     const std::vector<ID>& styles);
};

// A tree of entries, each with a text and perhaps an image. A null parent is the top level; any
// other handle that is not an entry of this list throws, except in DeleteListItem.
//
// Every move of the cursor, by the user or by program, sends kEvent_SelectionChanged when the
// selection differs from the last one reported and kEvent_CursorMoved otherwise: a click on a new
// row gives one after the other. These and kEvent_RowActivated carry an entry as their menu item.
class HierarchyListBox : public Item, public ForwardingList<ListProtocol> {
 public:
  static const ID kStyle_ShowSelection;
  static const ID kStyle_SingleSelection;
  static const ID kStyle_EditLabels;
  static const ID kStyle_SingleLevelList;
  static const ID kStyle_TextImageStyle;

  HierarchyListBox(Pane* parent, const NRect& bounds, const std::vector<ID>& styles);

  // These two do nothing while the list is disabled.
  void SelectListItem(void* entry, bool select) override;
  void DeSelectAll() override;

  // A disabled entry looks like any other, but does not stay selected.
  void EnableListItem(void* entry, bool enable) { imp_.EnableListItem(entry, enable); }
  bool IsListItemEnabled(void* entry) const { return imp_.IsListItemEnabled(entry); }
  void SetMultipleSelectionStyle(bool multiple) { imp_.SetMultipleSelectionStyle(multiple); }
  bool HasMultipleSelectionStyle() const { return imp_.HasMultipleSelectionStyle(); }

  // Throws without kStyle_TextImageStyle. The other image operations throw until it has succeeded.
  void CreateImageList(uint32_t format, uint32_t width, uint32_t height, uint32_t depth) {
    imp_.CreateImageList(format, width, height, depth);
  }
  bool HasImageList() const { return imp_.HasImageList(); }
  void GetImageListInfo(uint32_t& format, uint32_t& width, uint32_t& height,
                        uint32_t& depth) const {
    imp_.GetImageListInfo(format, width, height, depth);
  }
  void AddImageState(uint32_t state, void* image) { imp_.AddImageState(state, image); }
  // A state without an image changes nothing.
  void SetImage(void* entry, uint32_t state) { imp_.SetImage(entry, state); }
  // 0 for an entry without an image.
  uint32_t GetImage(void* entry) const { return imp_.GetImage(entry); }

  // The next free image state, for callers that number the states as they add them.
  uint32_t next_image_state = 100;

 private:
  ListProtocol& List() const override { return imp_; }

  HierarchyListBoxImp& imp_;
};

}  // namespace ZEL
