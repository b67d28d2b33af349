/* Works on one level of a tree: the top one, which the Item suite's GetHierarchyList gives, or
 * an entry's child list. A subtree is walked with each entry before its children. On this
 * platform all levels of a tree share their user data, notifier data and entry size. A
 * procedure fails when a reference is null, destroyed or of another kind, or when a pointer is
 * null that it does not say may be. It then changes nothing and gives 0, false or null unless
 * it says otherwise. */
#ifndef KIV_HIERARCHY_LIST_SUITE_H
#define KIV_HIERARCHY_LIST_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVHierarchyListSuite "KIV Hierarchy List Suite"
#define kKIVHierarchyListSuiteVersion 5

typedef struct KIVHierarchyListSuite5 {
  /* Fills the level from a plug-in's list resource. The plug-in and the name may be null. No
   * effect on this platform. */
  void (*SetMenuID)(KIVHierarchyListRef list, WRPlugin* plugin, int32_t id, const char* name);
  /* The resource ID last set. Always 0 on this platform. */
  int32_t (*GetMenuID)(KIVHierarchyListRef list);
  /* The item that shows the level. */
  KIVItemRef (*GetItem)(KIVHierarchyListRef list);
  /* Stores a pointer for the client's use. The client keeps owning it. */
  void (*SetUserData)(KIVHierarchyListRef list, void* data);
  /* The client's pointer, or null. */
  void* (*GetUserData)(KIVHierarchyListRef list);
  /* Sets what is called for each new entry. No effect on this platform. */
  void (*SetInitProc)(KIVHierarchyListRef list, KIVListEntryInitProc proc);
  /* SetInitProc for this level and all below it. */
  void (*SetInitProcRecursive)(KIVHierarchyListRef list, KIVListEntryInitProc proc);
  /* The init procedure. Always null on this platform. */
  KIVListEntryInitProc (*GetInitProc)(KIVHierarchyListRef list);
  /* Replaces the drawing of an entry. No effect on this platform. */
  void (*SetDrawProc)(KIVHierarchyListRef list, KIVListEntryDrawProc proc);
  /* SetDrawProc for this level and all below it. */
  void (*SetDrawProcRecursive)(KIVHierarchyListRef list, KIVListEntryDrawProc proc);
  /* The draw procedure. Always null on this platform. */
  KIVListEntryDrawProc (*GetDrawProc)(KIVHierarchyListRef list);
  /* Replaces the tracking of an entry. No effect on this platform. */
  void (*SetTrackProc)(KIVHierarchyListRef list, KIVListEntryTrackProc proc);
  /* SetTrackProc for this level and all below it. */
  void (*SetTrackProcRecursive)(KIVHierarchyListRef list, KIVListEntryTrackProc proc);
  /* The track procedure. Always null on this platform. */
  KIVListEntryTrackProc (*GetTrackProc)(KIVHierarchyListRef list);
  /* Chooses the actions that reach the track procedure. No effect on this platform. */
  void (*SetMask)(KIVHierarchyListRef list, uint32_t actionMask);
  /* SetMask for this level and all below it. */
  void (*SetMaskRecursive)(KIVHierarchyListRef list, uint32_t actionMask);
  /* The actions that reach the track procedure. Always 0 on this platform. */
  uint32_t (*GetMask)(KIVHierarchyListRef list);
  /* Sets what is called with the entry that the user picks, or clicks again; null removes it.
   * The newest procedure of any level hears the whole tree. In a tree of single selection, Left on
   * an entry that is not expanded picks its parent, and only the item's procedure hears that. */
  void (*SetNotifyProc)(KIVHierarchyListRef list, KIVListEntryNotifyProc proc);
  /* SetNotifyProc for this level and all below it. */
  void (*SetNotifyProcRecursive)(KIVHierarchyListRef list, KIVListEntryNotifyProc proc);
  /* The procedure that SetNotifyProc gave this level, or null. */
  KIVListEntryNotifyProc (*GetNotifyProc)(KIVHierarchyListRef list);
  /* Stores a pointer for the notify procedure's use. The client keeps owning it. */
  void (*SetNotifierData)(KIVHierarchyListRef list, void* data);
  /* The pointer last stored with SetNotifierData. */
  void* (*GetNotifierData)(KIVHierarchyListRef list);
  /* Sets what is called when an entry is destroyed. No effect on this platform. */
  void (*SetDestroyProc)(KIVHierarchyListRef list, KIVListEntryDestroyProc proc);
  /* SetDestroyProc for this level and all below it. */
  void (*SetDestroyProcRecursive)(KIVHierarchyListRef list, KIVListEntryDestroyProc proc);
  /* The destroy procedure. Always null on this platform. */
  KIVListEntryDestroyProc (*GetDestroyProc)(KIVHierarchyListRef list);
  /* Sets the width of an entry in pixels. No effect on this platform. */
  void (*SetEntryWidth)(KIVHierarchyListRef list, int32_t width);
  /* SetEntryWidth for this level and all below it. */
  void (*SetEntryWidthRecursive)(KIVHierarchyListRef list, int32_t width);
  /* The width of an entry. Always 0 on this platform. */
  int32_t (*GetEntryWidth)(KIVHierarchyListRef list);
  /* The width of an entry that has a child list. Always 0 on this platform. */
  int32_t (*GetNonLeafEntryWidth)(KIVHierarchyListRef list);
  /* Sets the height of an entry in pixels. No effect on this platform. */
  void (*SetEntryHeight)(KIVHierarchyListRef list, int32_t height);
  /* SetEntryHeight for this level and all below it. */
  void (*SetEntryHeightRecursive)(KIVHierarchyListRef list, int32_t height);
  /* The height of an entry. */
  int32_t (*GetEntryHeight)(KIVHierarchyListRef list);
  /* Sets where the text lies within an entry. No effect on this platform. */
  void (*SetEntryTextRect)(KIVHierarchyListRef list, const KIVRect* rect);
  /* SetEntryTextRect for this level and all below it. */
  void (*SetEntryTextRectRecursive)(KIVHierarchyListRef list, const KIVRect* rect);
  /* Gives where the text lies within an entry. Always zeros on this platform. */
  void (*GetEntryTextRect)(KIVHierarchyListRef list, KIVRect* rect);
  /* SetEntryTextRect for entries that have a child list. No effect on this platform. */
  void (*SetNonLeafEntryTextRect)(KIVHierarchyListRef list, const KIVRect* rect);
  /* SetNonLeafEntryTextRect for this level and all below it. */
  void (*SetNonLeafEntryTextRectRecursive)(KIVHierarchyListRef list, const KIVRect* rect);
  /* GetEntryTextRect for entries that have a child list. Always zeros on this platform. */
  void (*GetNonLeafEntryTextRect)(KIVHierarchyListRef list, KIVRect* rect);
  /* Adds an entry, which the level owns, with the text " ". An index out of range appends. */
  KIVListEntryRef (*InsertEntry)(KIVHierarchyListRef list, int32_t index);
  /* Destroys the entry at the index, with the levels below it. An index out of range is ignored.
   * In a tree of single selection, removing the selected entry selects its next sibling, where it
   * has one, and that is notified as a pick: the item's procedure and the level's each hear User
   * Changed once for the sibling. With multiple selection no entry takes its place, and the item's
   * procedure hears User Changed when others stay selected. A removal that leaves nothing selected
   * notifies nobody. */
  void (*RemoveEntry)(KIVHierarchyListRef list, int32_t index);
  /* The entry with that ID. Always null on this platform. */
  KIVListEntryRef (*GetEntry)(KIVHierarchyListRef list, int32_t id);
  /* The entry at the index, counted from 0, or null. */
  KIVListEntryRef (*IndexEntry)(KIVHierarchyListRef list, int32_t index);
  /* The first entry of the subtree with exactly this text, or null. Only an entry's first 1023
   * units count. Null is the empty text. */
  KIVListEntryRef (*FindEntry)(KIVHierarchyListRef list, const char* text);
  /* The entry under a point. Always null on this platform. */
  KIVListEntryRef (*PickEntry)(KIVHierarchyListRef list, const KIVPoint* point);
  /* The leaf under a point. Always null on this platform. */
  KIVListEntryRef (*PickLeafEntry)(KIVHierarchyListRef list, const KIVPoint* point);
  /* The first selected entry of the level, or null. */
  KIVListEntryRef (*GetActiveEntry)(KIVHierarchyListRef list);
  /* The active entry, followed down through expanded child lists. */
  KIVListEntryRef (*GetActiveLeafEntry)(KIVHierarchyListRef list);
  /* The n-th selected entry of the level, counted from 0, or null. */
  KIVListEntryRef (*IndexSelectedEntry)(KIVHierarchyListRef list, int32_t n);
  /* The n-th selected entry of the subtree, or null. */
  KIVListEntryRef (*IndexAllSelectedEntriesInHierarchy)(KIVHierarchyListRef list, int32_t n);
  /* The same, leaving out entries that have a selected ancestor. */
  KIVListEntryRef (*IndexUnNestedSelectedEntriesInHierarchy)(KIVHierarchyListRef list, int32_t n);
  /* How many entries the level has. */
  int32_t (*NumberOfEntries)(KIVHierarchyListRef list);
  /* How many of them are selected. */
  int32_t (*NumberOfSelectedEntries)(KIVHierarchyListRef list);
  /* How many entries of the subtree are selected. */
  int32_t (*NumberOfAllSelectedEntriesInHierarchy)(KIVHierarchyListRef list);
  /* The same, leaving out entries that have a selected ancestor. */
  int32_t (*NumberOfUnNestedSelectedEntriesInHierarchy)(KIVHierarchyListRef list);
  /* The entry whose child list this is; null for the top level. */
  KIVListEntryRef (*GetParentEntry)(KIVHierarchyListRef list);
  /* Gives the level's rectangle. Always zeros on this platform. */
  void (*GetLocalRect)(KIVHierarchyListRef list, KIVRect* rect);
  /* Converts the point in place. No effect on this platform. */
  void (*LocalToScreenPoint)(KIVHierarchyListRef list, KIVPoint* point);
  /* Converts the point in place. No effect on this platform. */
  void (*ScreenToLocalPoint)(KIVHierarchyListRef list, KIVPoint* point);
  /* Converts from this level's coordinates to the top level's. No effect on this platform. */
  void (*LocalToGlobalPoint)(KIVHierarchyListRef list, KIVPoint* point);
  /* Converts from the top level's coordinates to this level's. No effect on this platform. */
  void (*GlobalToLocalPoint)(KIVHierarchyListRef list, KIVPoint* point);
  /* LocalToGlobalPoint for a rectangle. */
  void (*LocalToGlobalRect)(KIVHierarchyListRef list, KIVRect* rect);
  /* GlobalToLocalPoint for a rectangle. */
  void (*GlobalToLocalRect)(KIVHierarchyListRef list, KIVRect* rect);
  /* Sets how far child lists are indented. No effect on this platform. */
  void (*SetIndentationWidth)(KIVHierarchyListRef list, int32_t width);
  /* SetIndentationWidth for this level and all below it. */
  void (*SetIndentationWidthRecursive)(KIVHierarchyListRef list, int32_t width);
  /* How far child lists are indented. Always 0 on this platform. */
  int32_t (*GetIndentationWidth)(KIVHierarchyListRef list);
  /* Sets the level's left margin. No effect on this platform. */
  void (*SetLocalLeftMargin)(KIVHierarchyListRef list, int32_t margin);
  /* The level's left margin. Always 0 on this platform. */
  int32_t (*GetLocalLeftMargin)(KIVHierarchyListRef list);
  /* The left margin summed over the levels above. Always 0 on this platform. */
  int32_t (*GetGlobalLeftMargin)(KIVHierarchyListRef list);
  /* Chooses whether lines divide the entries. No effect on this platform. */
  void (*SetDivided)(KIVHierarchyListRef list, KIVBoolean divided);
  /* SetDivided for this level and all below it. */
  void (*SetDividedRecursive)(KIVHierarchyListRef list, KIVBoolean divided);
  /* Whether lines divide the entries. Always false on this platform. */
  KIVBoolean (*GetDivided)(KIVHierarchyListRef list);
  /* Sets the kKIVHierarchyFlag_ bits. No effect on this platform. */
  void (*SetFlags)(KIVHierarchyListRef list, int32_t flags);
  /* SetFlags for this level and all below it. */
  void (*SetFlagsRecursive)(KIVHierarchyListRef list, int32_t flags);
  /* The level's flags. Always 0 on this platform. */
  int32_t (*GetFlags)(KIVHierarchyListRef list);
  /* Marks the level for redrawing. No effect on this platform. */
  void (*Invalidate)(KIVHierarchyListRef list);
  /* The n-th leaf of the subtree, or null. A leaf has no child list, not even an empty one. */
  KIVListEntryRef (*IndexLeafEntry)(KIVHierarchyListRef list, int32_t n);
  /* How many leaves come before the entry; -1 when it is not in the subtree, and on failure. */
  int32_t (*GetLeafIndex)(KIVHierarchyListRef list, KIVListEntryRef entry);
  /* How many leaves the subtree has. */
  int32_t (*NumberOfLeafEntries)(KIVHierarchyListRef list);
  /* Exchanges the entries at two indexes. No effect on this platform. */
  void (*SwapEntries)(KIVHierarchyListRef list, int32_t first, int32_t second);
  /* Inserts an unlinked entry and gives it back. Always null on this platform. */
  KIVListEntryRef (*InsertGivenEntry)(KIVHierarchyListRef list, KIVListEntryRef entry,
                                      int32_t index);
  /* Takes an entry out without destroying it. Always null on this platform. */
  KIVListEntryRef (*UnlinkEntry)(KIVHierarchyListRef list, int32_t index);
  /* Deselects every entry of the tree, notifying nobody. */
  void (*DeselectAll)(KIVHierarchyListRef list);
  /* Sets the background colour. No effect on this platform. */
  void (*SetBackgroundColor)(KIVHierarchyListRef list, KIVColor color);
  /* The n-th entry of the subtree that has no collapsed ancestor, or null. */
  KIVListEntryRef (*IndexExpandedEntry)(KIVHierarchyListRef list, int32_t n);
  /* The entry's place among those; -1 when it has none, and on failure. */
  int32_t (*GetExpandedIndex)(KIVHierarchyListRef list, KIVListEntryRef entry);
  /* How many entries of the subtree have no collapsed ancestor. */
  int32_t (*NumberOfExpandedEntries)(KIVHierarchyListRef list);
  /* Begins changes that are to be redrawn once. No effect on this platform. */
  void (*StartMultipleItemInvalidate)(KIVHierarchyListRef list);
  /* Ends them. No effect on this platform. */
  void (*StopMultipleItemInvalidate)(KIVHierarchyListRef list);
  /* FindEntry with UTF-16 text. */
  KIVListEntryRef (*FindEntryW)(KIVHierarchyListRef list, const uint16_t* text);
} KIVHierarchyListSuite5;

#endif
