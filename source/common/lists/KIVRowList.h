#pragma once

#include <deque>
#include <vector>

#include "source/common/drawing/KIVImage.h"
#include "source/common/interfaces/RowListRefTarget.h"
#include "source/common/lists/KIVRow.h"
#include "source/common/lists/TypeinPrefix.h"
#include "source/common/runtime/KIVPooledString.h"

// What a flat list and a level of a tree share: the entries, which it owns, the client's procedures
// for all of them, the size of a row, the link to the scroll bar, and the searches. A look-up that
// misses gives null. A list is ended with Destroy(), and works without an item and a scroll bar.
class KIVRowList : public Trellis::Verifiable, public ZEL::Destroyable {
 public:
  static constexpr NRect kNoTextRect = {-1, -1, -1, -1};
  static constexpr int32_t kNoTypeinTimeout = -1;

  virtual bool IsHierarchical() const = 0;
  // The top level of a tree; a flat list is its own. It has the item, the scroll bar, the typed
  // prefix and the popup display.
  virtual KIVRowList& Root() { return *this; }

  // The list box, or the inner item when that is part of none.
  KIVItem* GetItem();
  // The inner item, which owns the list.
  KIVItem* GetChildItem();
  // Whether the list box has one of the kKIVListStyle_ bits.
  bool HasStyle(int32_t style);
  virtual WRPlugin* GetPluginRef();
  KIVScript GetEntryScript();

  // What the client has given the list. The procedures and the mask serve its entries.
  void SetUserData(void* data) { user_data_ = data; }
  void* GetUserData() const { return user_data_; }
  void SetInitProc(KIVSpace::InitProc proc) { procs_.init = proc; }
  KIVSpace::InitProc GetInitProc() const { return procs_.init; }
  void SetDrawProc(KIVSpace::DrawProc proc) { procs_.draw = proc; }
  KIVSpace::DrawProc GetDrawProc() const { return procs_.draw; }
  void SetTrackProc(KIVSpace::TrackProc proc) { procs_.track = proc; }
  KIVSpace::TrackProc GetTrackProc() const { return procs_.track; }
  void SetNotifyProc(KIVSpace::NotifyProc proc) { procs_.notify = proc; }
  KIVSpace::NotifyProc GetNotifyProc() const { return procs_.notify; }
  void SetDestroyProc(KIVSpace::DestroyProc proc) { procs_.destroy = proc; }
  KIVSpace::DestroyProc GetDestroyProc() const { return procs_.destroy; }
  void SetMask(uint32_t mask) { mask_ = mask; }
  uint32_t GetMask() const { return mask_; }
  // A list notifies only through its entries.
  void Notify(KIVNotifier*) {}
  void SetNotifierData(void*) {}
  void* GetNotifierData() const { return nullptr; }

  // Filling and emptying. SetMenuID reads a list resource, or else the platform's menu.
  virtual void SetMenuID(WRPlugin* plugin, int32_t id, const char* name);
  int32_t GetMenuID() const { return menu_id_; }
  // Empties the list and has the resource's handler fill it. False without one, or when it fails.
  bool FindListResource(WRPlugin* plugin, int32_t id, const char* name);
  virtual bool BuildListFromMenu(WRPlugin* plugin, int32_t id, const char* name) = 0;
  // Destroys the entries, from the front. Each is off the list before its destroy procedure runs.
  virtual void FreeListAndItems();

  // The entries of this list alone. A deque, so that emptying from the front takes linear time.
  const std::deque<KIVRow*>& Rows() const { return rows_; }
  int32_t NumberOfEntries() const { return static_cast<int32_t>(rows_.size()); }
  KIVRow* IndexEntry(int32_t index) const;
  int32_t NumberOfSelectedEntries() const;
  KIVRow* IndexSelectedEntry(int32_t n) const;
  // The cursor starts at the front, and follows an entry that is inserted before another.
  KIVRow* EntryAtCursor() const { return IndexEntry(cursor_); }
  // These also search the levels below; FindEntry only the expanded ones. Leading white space does
  // not count.
  KIVRow* GetEntry(int32_t id) const;
  KIVRow* FindEntry(const KIVUIString& text) const;

  // Selection. An entry reports its change here, with null when it has been deselected.
  virtual void SelectEntry(KIVRow* entry) = 0;
  // For the list behind a platform's menu, which shows its current entry.
  virtual void MakeCurrentEntry(KIVRow*) {}
  void ActivateEntry(KIVRow* entry) { active_ = entry; }
  KIVRow* GetActiveEntry() const { return active_.get(); }
  // The active entry of the deepest expanded level that has one.
  KIVRow* GetActiveLeafEntry() const;
  bool IsMultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool multi_select) { multi_select_ = multi_select; }

  // A pointer action that hit no entry. Always false.
  bool Track(KIVTracker& tracker);
  // Has the tracker enter whatever lies at its point in the inner item, and repeats its action
  // there.
  void PassTrackerOn(KIVTracker& tracker);
  // The innermost enabled entry in view at a point of the inner item.
  virtual KIVRow* PickLeafEntry(NPoint point) = 0;

  // Type-in search: these change the prefix and give the entry that suits it best. Among the
  // entries that begin with the prefix, a suffix prefers the shortest that ends with it.
  KIVRow* SetTypeinPrefix(const char* text, int32_t length);
  // The prefix is forgotten when no further character comes within the timeout.
  KIVRow* FindEntryChar(uint16_t character, const char* suffix);
  KIVRow* FindTypeinEntry(const char* suffix);
  // In milliseconds.
  void SetTypeinTimeout(int32_t timeout) { typein_timeout_ = timeout; }
  int32_t GetTypeinTimeout() const { return typein_timeout_; }
  static KIVBoolean TypeinTimer(KIVSpace::CallbackTarget* target, KIVTimerID timer);

  // The size of a row. A width or height of 0 stands for the default.
  virtual void SetEntryWidth(int32_t width) { entry_width_ = width; }
  virtual int32_t GetEntryWidth();
  void SetEntryHeight(int32_t height);
  int32_t GetEntryHeight() const { return entry_height_ != 0 ? entry_height_ : kDefaultEntrySize; }
  void AdjustEntryWidth(KIVRow*) {}
  // At least 1.
  virtual int32_t EntriesPerRow() const { return entries_per_row_; }
  bool IsDivided() const { return divided_; }
  void SetDivided(bool divided) { divided_ = divided; }
  // In the entry's coordinates.
  void SetEntryTextRect(const NRect& rect) { entry_text_rect_ = rect; }
  void GetEntryTextRect(NRect& rect) const { rect = entry_text_rect_; }
  // Fits it to the row, leaving room for a picture when the entry at the cursor names one.
  void ResetEntryTextRect();
  void SetBackgroundColor(KIVColor color) { background_color_ = color; }
  KIVColor GetBackgroundColor() const;

  // Layout and scrolling. The scroll bar stays its dialog's.
  virtual void AdjustVisibleEntries(const NRect& item_bounds) = 0;
  void SetScrollbar(KIVItem& scrollbar);
  KIVItem* GetScrollbar();
  virtual void AdjustScrollbar() = 0;
  virtual void MakeVisible(int32_t index) = 0;
  virtual bool IsVisible(int32_t index) = 0;
  static void NotifyScrollbar(KIVSpace::CallbackTarget* target, KIVNotifierRef notifier);
  static void DestroyScrollbar(KIVSpace::CallbackTarget* target);

  virtual void LocalToScreenPoint(NPoint& point);
  virtual void ScreenToLocalPoint(NPoint& point);
  void EntryToLocalPoint(const KIVRow& entry, NPoint& point);
  void LocalToEntryPoint(const KIVRow& entry, NPoint& point);
  void EntryToScreenPoint(const KIVRow& entry, NPoint& point);
  void ScreenToEntryPoint(const KIVRow& entry, NPoint& point);

  // Drawing
  virtual void Draw(KIVDrawer& drawer) = 0;
  virtual void InvalidateEntry(KIVRow& entry) = 0;
  void UpdateEntry(KIVRow& entry);
  // The inner item, when it has a window and both it and its dialog are visible.
  KIVItem* GetShowingItem();
  // The image through which the entries draw when the box has the offscreen style.
  KIVImage* GetImage() const { return image_.get(); }
  void SetImage(OwnedRef<KIVImage> image) { image_ = std::move(image); }
  // The display that shows a truncated text in full; null until an entry has made it.
  KIVEntryPopupDisplay* GetPopupDisplay();
  void SetPopupDisplay(ZEL::Owned<KIVEntryPopupDisplay> display);

  // For an entry that is being destroyed: the list no longer holds it afterwards.
  virtual void LetGoOf(KIVRow& entry) = 0;

 protected:
  static constexpr int32_t kDefaultEntrySize = 20;

  struct EntryProcs {
    KIVSpace::InitProc init = nullptr;
    KIVSpace::DrawProc draw = nullptr;
    KIVSpace::TrackProc track = nullptr;
    KIVSpace::NotifyProc notify = nullptr;
    KIVSpace::DestroyProc destroy = nullptr;
  };

  explicit KIVRowList(KIVItem* item);
  ~KIVRowList() override;
  void Teardown() override;

  // Any index outside the list appends. False when the entry has not survived: it is destroyed
  // when memory is short.
  bool Adopt(KIVRow& entry, int32_t index);
  // Leaves the entry alive. The index must be good.
  void TakeOut(int32_t index);
  // Told of each entry put in, before the list is redrawn and its scroll bar adjusted, and of each
  // taken out.
  virtual void RowAdded(KIVRow&) {}
  virtual void RowRemoved(KIVRow&) {}
  // Whether the entry is the one that FreeListAndItems has taken out and is destroying, which
  // therefore need not be looked for.
  bool IsBeingFreed(const KIVRow& entry) const { return &entry == being_freed_; }
  // Redraws the list and adjusts the scroll bar.
  void EntriesChanged();
  // Redraws the whole list. A tree holds this back while it batches its changes.
  virtual void Invalidate() { InvalidateItem(); }
  void InvalidateItem();
  // Empty without an item.
  NRect ItemBounds();
  // The width of a row that spans the item.
  int32_t FullRowWidth();
  // How many tiles fit side by side; at least 1.
  int32_t EntriesAcross(const NRect& item_bounds);
  // The top-left of a place in the grid of entries.
  NPoint GridOffset(int32_t position);
  // The top-left of an entry in the list's coordinates.
  virtual NPoint EntryOffset(int32_t index) = 0;

  // 0 without a scroll bar.
  int32_t ScrollValue();
  // Keeps the value inside the range, and disables a scroll bar that has none. True with a range.
  bool SetScrollRange(int32_t maximum);
  // A negative increment is left as it is.
  void UpdateScrollbarIncrements(int32_t small, int32_t large);
  // The user has moved the scroll bar.
  virtual void FollowScrollbar() = 0;

  // Applies a click beside the entries to the selection. Gives the entry to notify, if any: the one
  // that was active until now comes first.
  virtual KIVRow* ClickBesideEntries(KIVTracker& tracker, KIVRow* was_active) = 0;

  KIVSpace::RowListRefTarget* adapter_ = nullptr;  // null once the list is destroyed
  std::deque<KIVRow*> rows_;
  int32_t menu_id_ = 0;
  EntryProcs procs_;
  int32_t entry_width_ = 0;
  int32_t entry_height_ = 0;
  int32_t entries_per_row_ = 1;
  bool tile_ = false;

 private:
  void PutIn(KIVRow& entry, int32_t index);
  void DisconnectScrollbar();
  void RestartTypeinTimer();

  const ZEL::Weak<KIVItem> item_;
  ZEL::Weak<KIVItem> scrollbar_;
  int32_t cursor_ = 0;
  const KIVRow* being_freed_ = nullptr;
  ZEL::Weak<KIVRow> active_;
  KIVPooledString menu_name_;
  void* user_data_ = nullptr;
  uint32_t mask_ = kKIVActionMask_Drag | kKIVActionMask_ButtonDown | kKIVActionMask_ButtonUp |
                   kKIVActionMask_KeyStroke;
  NRect entry_text_rect_ = kNoTextRect;
  bool multi_select_ = false;
  bool divided_ = false;
  KIVColor background_color_ = kKIVColor_Default;
  OwnedRef<KIVImage> image_;
  ZEL::Owned<KIVEntryPopupDisplay> popup_display_;

  TypeinPrefix typein_prefix_;
  KIVTimerID typein_timer_ = 0;
  int32_t typein_timeout_ = 500;
};

// Gives the results of the look-ups as the list's own kind of entry.
template <class Entry>
class KIVRowListOf : public KIVRowList {
 public:
  Entry* IndexEntry(int32_t index) const { return Typed(KIVRowList::IndexEntry(index)); }
  Entry* IndexSelectedEntry(int32_t n) const { return Typed(KIVRowList::IndexSelectedEntry(n)); }
  Entry* GetEntry(int32_t id) const { return Typed(KIVRowList::GetEntry(id)); }
  Entry* FindEntry(const KIVUIString& text) const { return Typed(KIVRowList::FindEntry(text)); }
  Entry* GetActiveEntry() const { return Typed(KIVRowList::GetActiveEntry()); }
  Entry* GetActiveLeafEntry() const { return Typed(KIVRowList::GetActiveLeafEntry()); }
  Entry* SetTypeinPrefix(const char* text, int32_t length) {
    return Typed(KIVRowList::SetTypeinPrefix(text, length));
  }
  Entry* FindEntryChar(uint16_t character, const char* suffix) {
    return Typed(KIVRowList::FindEntryChar(character, suffix));
  }

  // A copy, so that it can be walked while the list changes.
  std::vector<Entry*> Entries() const {
    std::vector<Entry*> entries;
    entries.reserve(rows_.size());
    for (KIVRow* row : rows_) entries.push_back(Typed(row));
    return entries;
  }

 protected:
  using KIVRowList::KIVRowList;

  static Entry* Typed(KIVRow* row) { return static_cast<Entry*>(row); }
};
