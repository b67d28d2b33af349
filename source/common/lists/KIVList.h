#pragma once

#include "source/common/interfaces/ListRefTarget.h"
#include "source/common/lists/KIVEntry.h"
#include "source/common/lists/KIVRowList.h"

// A flat list: a grid of entries, one or more to a row, whose scroll bar counts entries. Made with
// ZEL::MakeOwned<KIVList>(item) by the item that shows it.
class KIVList : public KIVRowListOf<KIVEntry> {
 public:
  // The menu ID that stands for the list of languages.
  static constexpr int32_t kLanguageMenuID = -16100;

  // A menu has no item.
  explicit KIVList(KIVItem* item);

  bool IsHierarchical() const override { return false; }
  KIVSpace::ListRefTarget* GetAdapter() const {
    return static_cast<KIVSpace::ListRefTarget*>(adapter_);
  }
  KIVListRef GetAPIRef() const { return reinterpret_cast<KIVListRef>(GetAdapter()); }
  // The item's; without one, the plug-in given to SetMenuID.
  WRPlugin* GetPluginRef() override;

  void SetMenuID(WRPlugin* plugin, int32_t id, const char* name) override;
  // Any index outside the list appends. Null when memory is short.
  KIVEntry* InsertEntry(int32_t index);
  void LetGoOf(KIVRow& entry) override;

  // Selects only the entry that typing the text would find, without activating or notifying it.
  KIVEntry* SelectByText(const char* text);
  // Whether an entry has been activated whose notification is still owed.
  bool IsNotifyPending() const { return notify_pending_; }
  void SetNotifyPending(bool pending) { notify_pending_ = pending; }

  // Layout and scrolling. Tiling takes effect at the next layout.
  void SetTile(bool tile) { tile_ = tile; }
  int32_t GetEntryWidth() override;
  void AdjustVisibleEntries(const NRect& item_bounds) override;
  void AdjustScrollbar() override;
  // The first entry in view, which begins a row.
  int32_t GetStartIndex();
  // How many entries the view has room for.
  int32_t PageSize() const;
  void MakeVisible(int32_t index) override;
  bool IsVisible(int32_t index) override;
  // For a position counted from the start index.
  void GetVisibleEntryRect(int32_t position, NRect& rect);
  KIVEntry* PickEntry(NPoint point);
  KIVRow* PickLeafEntry(NPoint point) override { return PickEntry(point); }
  void InvalidateEntry(KIVRow& entry) override;

  // The platform defines these. Here they do nothing, and no menu is read.
  void Draw(KIVDrawer& drawer) override;
  void DrawEntry(KIVEntry& entry, KIVDrawer& drawer);
  void InvalidateFocusRect();
  void RemoveEntry(int32_t index);
  void RemoveEntry(KIVEntry* entry);
  void SelectEntry(KIVRow* entry) override;
  bool BuildListFromMenu(WRPlugin* plugin, int32_t id, const char* name) override;

 protected:
  ~KIVList() override = default;
  void Teardown() override;

 private:
  NPoint EntryOffset(int32_t index) override;
  void FollowScrollbar() override;
  KIVRow* ClickBesideEntries(KIVTracker& tracker, KIVRow* was_active) override;
  int32_t StartThatShows(int32_t index);
  int32_t AlignedStart(int32_t start, int32_t index);

  int32_t visible_rows_ = 0;
  int32_t last_drawn_start_ = 0;  // written by the platform's Draw
  bool notify_pending_ = false;
  WRPlugin* plugin_ = nullptr;
};

// A flat list behind one of the platform's menus.
class KIVMenuList : public KIVList {
 public:
  // The platform defines this; null when it has no menus. The item may be null.
  static ZEL::Owned<KIVMenuList> Create(KIVItem* item);

  using KIVList::KIVList;
};
