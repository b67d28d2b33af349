#pragma once

#include <memory>
#include <string>

#include "zel/source/common/ListProtocol.h"
#include "zel/source/common/MenuData.h"
#include "zel/source/common/Pane.h"

namespace ZEL {

// The platform half holds the entries that the user sees and makes their handles. Its list height
// is that of all entries together.
class PopupListImp : public virtual ItemImp, public virtual MenuProtocol {
 public:
  virtual int32_t GetListLength() const = 0;
  // Null for an index that names no entry.
  virtual void* GetEntryByIndex(int32_t index) const = 0;
  virtual void* GetSelectedListItem() const = 0;
  virtual void SetSelectedListItem(void* entry) = 0;
};

struct PopupListImpFactory {
  static std::unique_ptr<PopupListImp> Create(Pane& parent, const NRect& bounds,
                                              const std::wstring& text);
};

// A drop-down list that shows its selected entry. When the user closes it on another entry it sends
// kEvent_Commit and, if nobody handles that, kEvent_SelectionChanged. Selecting by program sends
// nothing. A handle or an index that names no entry changes nothing.
class PopupList : public Item, public ForwardingMenu {
 public:
  PopupList(Pane* parent, const NRect& bounds, const std::wstring& text);

  // The title is the selected entry's text. Setting it selects the first entry with that text, if
  // there is one; with no selection, reading it leaves `text` alone.
  void SetText(const ID& id, const std::wstring& text) override;
  void GetText(const ID& id, std::wstring& text) const override;

  // Null when no entry is selected.
  void* GetSelectedListItem() const { return imp_.GetSelectedListItem(); }
  void SetSelectedListItem(void* entry) { imp_.SetSelectedListItem(entry); }

  // Kept for the caller; nothing shows it.
  void SetSelectionGlyph(uint32_t glyph) { selection_glyph_ = glyph; }
  uint32_t GetSelectionGlyph() const { return selection_glyph_; }

  void* InsertListItem(void* parent, const std::wstring& text, int32_t index) override;
  void DeleteListItem(void* entry, int32_t index, bool flag) override;
  // Not a handle: the index itself, or -1 when it names no entry.
  void* GetListItem(void* parent, int32_t index) override;
  // Always -1.
  void* GetParentListItem(void* entry) override;

  void SetListItemText(void* entry, const std::wstring& text) override;
  void GetListItemText(void* entry, std::wstring& text) const override;
  // Deselecting any entry is DeSelectAll(), which the platform may ignore.
  void SelectListItem(void* entry, bool select) override;

  // The height of one entry.
  void SetListItemHeight(int32_t height) override;
  int32_t GetListItemHeight() const override;

  void EnableListItem(void* entry, bool enable) override;
  bool IsListItemEnabled(void* entry) const override;

 private:
  MenuProtocol& List() const override { return imp_; }

  PopupListImp& imp_;
  ZELList<MenuData> entries_;
  uint32_t selection_glyph_ = 0;
};

}  // namespace ZEL
