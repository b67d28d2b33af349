/* Works on the flat list of a list box or popup, which the Item suite's GetList gives. A
 * procedure fails when a reference is null, destroyed or of another kind, or when a pointer is
 * null that it does not say may be. It then changes nothing and gives 0, false or null unless
 * it says otherwise. */
#ifndef KIV_LIST_SUITE_H
#define KIV_LIST_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVListSuite "KIV List Suite"
#define kKIVListSuiteVersion 4

typedef struct KIVListSuite4 {
  /* Fills the list from a plug-in's list resource. The plug-in and the name may be null. No
   * effect on this platform. */
  void (*SetMenuID)(KIVListRef list, WRPlugin* plugin, int32_t id, const char* name);
  /* The resource ID last set. Always 0 on this platform. */
  int32_t (*GetMenuID)(KIVListRef list);
  /* The item that shows the list. */
  KIVItemRef (*GetItem)(KIVListRef list);
  /* Stores a pointer for the client's use. The client keeps owning it. */
  void (*SetUserData)(KIVListRef list, void* data);
  /* The client's pointer, or null. */
  void* (*GetUserData)(KIVListRef list);
  /* Sets what is called for each new entry. No effect on this platform. */
  void (*SetInitProc)(KIVListRef list, KIVEntryInitProc proc);
  /* The init procedure. Always null on this platform. */
  KIVEntryInitProc (*GetInitProc)(KIVListRef list);
  /* Replaces the drawing of an entry. No effect on this platform. */
  void (*SetDrawProc)(KIVListRef list, KIVEntryDrawProc proc);
  /* The draw procedure. Always null on this platform. */
  KIVEntryDrawProc (*GetDrawProc)(KIVListRef list);
  /* Replaces the tracking of an entry. No effect on this platform. */
  void (*SetTrackProc)(KIVListRef list, KIVEntryTrackProc proc);
  /* The track procedure. Always null on this platform. */
  KIVEntryTrackProc (*GetTrackProc)(KIVListRef list);
  /* Sets what is called with the entry that the user picks in a list box; null removes it.
   * Popups never call it. */
  void (*SetNotifyProc)(KIVListRef list, KIVEntryNotifyProc proc);
  /* The notify procedure, or null. */
  KIVEntryNotifyProc (*GetNotifyProc)(KIVListRef list);
  /* Sets what is called when an entry is destroyed. No effect on this platform. */
  void (*SetDestroyProc)(KIVListRef list, KIVEntryDestroyProc proc);
  /* The destroy procedure. Always null on this platform. */
  KIVEntryDestroyProc (*GetDestroyProc)(KIVListRef list);
  /* Sets the width of an entry in pixels. On this platform it shows only in a text edit popup. */
  void (*SetEntryWidth)(KIVListRef list, int32_t width);
  /* The width of an entry; 0 in a list box. */
  int32_t (*GetEntryWidth)(KIVListRef list);
  /* Sets the height of an entry in pixels. On this platform it shows only in a text edit popup. */
  void (*SetEntryHeight)(KIVListRef list, int32_t height);
  /* The height of an entry. */
  int32_t (*GetEntryHeight)(KIVListRef list);
  /* Sets where the text lies within an entry. No effect on this platform. */
  void (*SetEntryTextRect)(KIVListRef list, const KIVRect* rect);
  /* Gives where the text lies within an entry. Always zeros on this platform. */
  void (*GetEntryTextRect)(KIVListRef list, KIVRect* rect);
  /* Adds an entry, which the list owns, with the text " ". An index out of range appends. */
  KIVEntryRef (*InsertEntry)(KIVListRef list, int32_t index);
  /* Destroys the entry at the index. An index out of range is ignored. */
  void (*RemoveEntry)(KIVListRef list, int32_t index);
  /* The first entry with that ID, or null. An entry without an ID goes by its index. */
  KIVEntryRef (*GetEntry)(KIVListRef list, int32_t id);
  /* The entry at the index, counted from 0, or null. */
  KIVEntryRef (*IndexEntry)(KIVListRef list, int32_t index);
  /* The first entry with exactly this text, or null. Only an entry's first 255 units count. */
  KIVEntryRef (*FindEntry)(KIVListRef list, const char* text);
  /* The entry under a point. Always null on this platform. */
  KIVEntryRef (*PickEntry)(KIVListRef list, const KIVPoint* point);
  /* The first selected entry of the list, or null. */
  KIVEntryRef (*GetActiveEntry)(KIVListRef list);
  /* The n-th selected entry of the list, counted from 0, or null. */
  KIVEntryRef (*IndexSelectedEntry)(KIVListRef list, int32_t n);
  /* How many entries the list has. */
  int32_t (*NumberOfEntries)(KIVListRef list);
  /* How many of them are selected. */
  int32_t (*NumberOfSelectedEntries)(KIVListRef list);
  /* Chooses the actions that reach the track procedure. No effect on this platform. */
  void (*SetMask)(KIVListRef list, uint32_t actionMask);
  /* The actions that reach the track procedure. Always 0 on this platform. */
  uint32_t (*GetMask)(KIVListRef list);
  /* Stores a pointer for the notify procedure's use. The client keeps owning it. */
  void (*SetNotifierData)(KIVListRef list, void* data);
  /* The pointer last stored with SetNotifierData. */
  void* (*GetNotifierData)(KIVListRef list);
  /* Sets the background colour. No effect on this platform. */
  void (*SetBackgroundColor)(KIVListRef list, KIVColor color);
  /* Selects the entry that FindEntry gives, notifying nobody. Null is the empty text. */
  void (*SelectByText)(KIVListRef list, const char* text);
  /* SelectByText with UTF-16 text. */
  void (*SelectByTextW)(KIVListRef list, const uint16_t* text);
  /* FindEntry with UTF-16 text. */
  KIVEntryRef (*FindEntryW)(KIVListRef list, const uint16_t* text);
} KIVListSuite4;

#endif
