#pragma once

#include <vector>

#include "source/common/interfaces/ListEntryRefTarget.h"
#include "source/common/lists/KIVRowList.h"

class KIVHierarchyList;

// The edit box of the renaming that is under way; there is at most one in the process.
inline ZEL::Weak<KIVItem> gEntryTextEditBox;

// One node of a tree: a row of one level, which may own the level below it. The level makes it.
class KIVListEntry : public KIVRow {
 public:
  explicit KIVListEntry(KIVHierarchyList& level);

  // The level that holds the entry. For an unlinked entry GetList throws 'Parm', and the other
  // gives null.
  KIVHierarchyList* GetList() const;
  KIVHierarchyList* GetUnvalidatedListPointer() const;
  KIVHierarchyList* GetRootList() const;
  int32_t GetHierarchyDepth() const;
  int32_t GetVisualHierarchyDepth() const;
  KIVSpace::ListEntryRefTarget* GetAdapter() const {
    return static_cast<KIVSpace::ListEntryRefTarget*>(adapter_);
  }
  KIVListEntryRef GetAPIRef() const { return reinterpret_cast<KIVListEntryRef>(GetAdapter()); }

  // The level below. Creating one replaces the old one; null when the entry's level forbids it.
  KIVHierarchyList* CreateChildList();
  void DeleteChildList();
  KIVHierarchyList* GetChildList() const { return child_.get(); }
  // The same when it is expanded, and when its entries are also selectable.
  KIVHierarchyList* GetShownChildList() const { return expanded_ ? child_.get() : nullptr; }
  KIVHierarchyList* GetSelectableChildList() const;
  KIVRowList* GetRowsBelow(bool only_expanded) const override;

  // An entry whose name is hidden has no row of its own, and is always expanded.
  void ExpandHierarchy(bool expand);
  // Leaves the scroll bar to the caller.
  void ExpandHierarchyRecursive(bool expand);
  bool IsHierarchyExpanded() const { return expanded_; }
  void HideEntryName(bool hide);
  bool IsEntryNameHidden() const override { return name_hidden_; }
  // Whether the levels below take part in selection, line moves and tracking.
  void EnableChildSelection(bool enable) { child_selectable_ = enable; }
  bool IsChildSelectable() const { return child_selectable_; }
  bool AreChildrenSelected() const;

  // State
  void SelectAndUpdate(bool select);
  void Activate(bool activate) override;
  // The entry is disabled by either change.
  void MakeSeparator(bool separator) override;
  // A keyed literal is replaced by its localised text.
  void SetText(const KIVUIString& text) override;
  bool IsTextEqual(const char* text) override;

  // Look
  void SetFont(KIVFont font) { font_ = font; }
  void SetTextColor(KIVColor color) { text_color_ = color; }
  void SetBackgroundColor(KIVColor color) { background_color_ = color; }
  void SetDividingLineColor(KIVColor color) { dividing_line_color_ = color; }
  // Draws the entry's own row and has the level below draw itself.
  void DoDraw(KIVDrawer& drawer) override;
  void Draw(KIVDrawer& drawer) override;
  void Invalidate() override;
  KIVImage* GetImage() const { return Holder().GetImage(); }
  void SetImage(OwnedRef<KIVImage> image) { Holder().SetImage(std::move(image)); }

  // Geometry. The local rectangle takes in the expanded levels below; the bounds are in the root's
  // coordinates.
  void GetLocalRect(NRect& rect) override;
  void GetBoundsRect(NRect& rect) override;
  void GetExpandArrowLocalRect(NRect& rect);
  void GetListTextRect(NRect& rect);
  // 0 when the name is hidden.
  int32_t OwnRowHeight() const;
  // How much of the entry lies above the view, when the view starts inside it.
  int32_t GetTopOutofBoundPortionHeight();

  // The default click: expands or collapses, or selects. True when the click was taken.
  bool Track(KIVTracker& tracker) override;
  // The rows that the arrow keys reach. Both stop at the ends of the tree.
  KIVListEntry* GetPreviousLineEntry();
  KIVListEntry* GetNextLineEntry();

  // An item of the dialog that is shown in the row. Several are gathered in an item group; where
  // the dialog makes none, the first one stays.
  void SetEntryItem(KIVItem* item);
  KIVItem* GetEntryItem() const { return entry_item_.get(); }
  void ItemGettingDestroyed();
  // For the entries of the level below.
  void ShowItems(bool show);

  // Shows the entry's whole text over its row. A click on the display counts as one on the entry.
  void ShowEntryPopupDisplay(KIVListEntry& entry, bool show, KIVTracker& tracker);
  // The entry whose display is showing.
  static inline ZEL::Weak<KIVListEntry> sToolTipListEntry;

  // Renaming in place begins from a timer, which any further action aborts.
  static KIVBoolean EditBoxTimerProc(KIVSpace::CallbackTarget* target, KIVTimerID timer);
  static void EditBoxAbortProc(KIVSpace::CallbackTarget*, KIVTimerID, KIVAction) {}
  // The platform defines this. Here it returns at once.
  void EntryEditBoxDoModal();

 private:
  friend class KIVHierarchyList;  // links and unlinks

  // What a click has done to the selection.
  struct Click {
    bool taken;
    std::vector<ZEL::Held<KIVListEntry>> selected;
  };

  ~KIVListEntry() override;
  void Teardown() override;
  void SetList(KIVHierarchyList* level);
  void ChildListChanged();
  // Null at the top of the tree.
  KIVListEntry* EntryAbove() const;
  // The entry itself, or the last one of its selectable levels.
  KIVListEntry* LastLineWithin();
  // One line down, whether or not its name is hidden. Null at the end.
  KIVListEntry* FollowingLine();

  // In the coordinates of the item's dialog.
  NRect EntryItemBounds(KIVItem& item);
  // Puts the entry item into a group, unless it is one. Null when the dialog makes none.
  KIVItem* EntryItemGroup(KIVDialog& dialog, const NRect& bounds);
  void ShowEntryItem(bool show);

  void DrawWithChildList(KIVDrawer& drawer);
  bool HighlightsTextOnly() const;
  void DrawBackground(KIVDrawer& drawer, const NRect& row, const NRect& text_area);
  void DrawExpandArrow(KIVDrawer& drawer, const NRect& arrow);
  void DrawDividingLine(KIVDrawer& drawer, const NRect& row, const NRect& arrow,
                        const NRect& text_area);
  void FinishRow(KIVDrawer& drawer, const NRect& text_area);
  void ExtendBackgroundToRight(KIVDrawer& drawer);
  void DrawName(KIVDrawer& drawer, const NRect& text_area);

  bool TrackKeyStroke(KIVTracker& tracker) override;
  NRect HitRect() override;
  bool TrackOwnAction(KIVTracker& tracker, NPoint point) override;
  void TrackPopupDisplay(KIVTracker& tracker) override;
  bool TrackEntryItem(KIVTracker& tracker);
  bool IsOnExpandArrow(NPoint point);
  void ClickExpandArrow(bool recursive);
  Click SelectByClick(KIVModifiers modifiers);
  Click ToggleSelection();
  Click ExtendSelection(KIVListEntry& anchor);
  std::vector<ZEL::Held<KIVListEntry>> RangeTo(KIVListEntry& anchor);
  bool AsksForRenaming(KIVTracker& tracker, NPoint point);
  void Rename();
  KIVListEntry* EntryUnderPointer(KIVTracker& tracker);

  void SelectAlone() override;
  KIVRow* AdjacentLine(Direction direction) override;
  KIVRow* OutermostLine(Direction direction) override;
  KIVRow* TypedLine(uint16_t character) override;

  ZEL::Owned<KIVHierarchyList> child_;
  // Whether the level holds the entry among its rows. It still names the level for a while after
  // taking it out, and while it destroys it.
  bool in_rows_ = false;
  bool expanded_ = true;
  bool name_hidden_ = false;
  bool child_selectable_ = true;
  ZEL::Weak<KIVItem> entry_item_;
  KIVFont font_ = kKIVFont_None;
  KIVColor text_color_ = kKIVColor_Default;
  KIVColor background_color_ = kKIVColor_Default;
  KIVColor dividing_line_color_ = kKIVColor_Default;
};
