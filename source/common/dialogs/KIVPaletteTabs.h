#pragma once

// The palette tab and dock engine. Palettes that share one place, of which only the front one is
// shown, form a tab group; tab groups stacked below one another form a dock. The platform keeps a
// record for each palette window, and this platform keeps none. An operation on a window without a
// record, or without a host table, does nothing.

#include <cstddef>
#include <vector>

#include "util/Geometry.h"

class KIVDialog;

// A node of a tab group or a dock. A list is known by its first node.
struct t_WTList {
  t_WTList* link;  // the host table's
  _GtkWidget* window;
};

// The position at which Insert makes a node the first.
inline t_WTList* const kWTList_Front = reinterpret_cast<t_WTList*>(-1);

// How the platform gives the engine its memory, lists and windows.
struct t_WTHostProcTableVersion0 {
  void* (*Allocate)(size_t size);
  void (*FreeAll)();
  t_WTList* (*Next)(t_WTList* node);
  void (*SetNext)(t_WTList* node, t_WTList* next);
  // Stops at the first visit that answers non-zero.
  void (*ForEach)(t_WTList* list, int (*visit)(t_WTList* node, void* data), void* data);
  // These two give the list's new head.
  t_WTList* (*Remove)(t_WTList* list, t_WTList* node);
  t_WTList* (*Insert)(t_WTList* list, t_WTList* node, t_WTList* position);
  void (*Show)(_GtkWidget* window, bool show);
  void (*Move)(_GtkWidget* window, int16_t h, int16_t v);
  void (*GetPosition)(_GtkWidget* window, int16_t* h, int16_t* v);
  void (*GetBounds)(_GtkWidget* window, NRect* bounds);
  void (*Select)(_GtkWidget* window);
  void (*BringForward)(_GtkWidget* window);
};

// Where a palette's tab group lies in its dock.
enum DockState : int32_t { kDockState_Below = 0, kDockState_Top = 1 };

// The distance of the first tab from the left edge.
constexpr int32_t kFirstTabOffset = 4;

// A palette window's place in its tab group and dock. A dock links the dock nodes of the palettes
// that head its tab groups.
struct t_WTRec {
  t_WTList* tab_list;
  t_WTList* dock_list;
  t_WTList tab_node;
  t_WTList dock_node;
  NRect tab_rect;
  int32_t tab_offset;
  bool front;
  DockState dock_state;
  const t_WTHostProcTableVersion0* host_table;
};

// The platform defines these.
t_WTRec* GetWTRecPtr(_GtkWidget* window);
void AddTabTo(_GtkWidget* window, _GtkWidget* host, bool bring_to_front, bool);
void RemoveTabFrom(_GtkWidget* window);
void AddDockedWindowTo(_GtkWidget* window, _GtkWidget* host, bool at_bottom, bool, bool);
void BringTabWndFront(_GtkWidget* window);
void BringTabToFront(_GtkWidget* window);
void SendTabToBack(_GtkWidget* window);
void RedistributeTabGeometry(_GtkWidget* window);
void WinWTRChangeDockState(_GtkWidget* window, DockState state);
int32_t TPWindShow(_GtkWidget* window, bool show);
int32_t TPWindDestroy(_GtkWidget* window);
int32_t TPWindActivate(_GtkWidget* window, bool activate);

// The host table and the records.
void InitWTSystem(const t_WTHostProcTableVersion0* table);
void SetWTHostProcTable(const t_WTHostProcTableVersion0* table);
const t_WTHostProcTableVersion0* GetWTHostProcTable();
void FreeWTSystem();
// A palette that is alone in its group and dock; null without a table or without memory.
t_WTRec* NewWTRec(_GtkWidget* window);
// Records stay until FreeWTSystem.
void DisposeWTRec(_GtkWidget* window);

// Until the host has started, docks are neither repositioned nor resized.
void TPKIVSetHostStarted(bool started);
bool TPKIVHostStarted();
void TPKIVSetHostEnded(bool ended);
bool TPKIVHostEnded();

// Walking the lists.
// The records of a tab group's palettes, or of the palettes that head a dock's groups.
std::vector<t_WTRec*> RecordsOf(t_WTList* list);
// The records of all palettes of a dock, group by group.
std::vector<t_WTRec*> PalettesOfDock(t_WTList* dock);
// Null when no palette of the group is in front.
t_WTRec* FindFrontTab(t_WTList* group);
// The node before `node`; null when that heads the dock or is not in it.
t_WTList* FindParentDock(t_WTList* dock, t_WTList* node);
bool TPWindIsFrontTab(_GtkWidget* window);
enum TabOrder { kTab_IsFront, kTab_BeforeFront, kTab_AfterFront };
TabOrder tabRelativeToFront(t_WTRec* record);

// Changing the lists.
// Makes every palette of the list know the list's head.
void UpdateAllTabLists(t_WTList* group);
void UpdateAllDockLists(t_WTList* dock, t_WTList* head);
// Adds a tab after the target or, with `as_head`, before the target, which heads its group.
void AddTabBefore(_GtkWidget* window, t_WTList* target, bool as_head, bool front);
void AddDockedWindowToTop(_GtkWidget* window, _GtkWidget* host);
// Takes a palette that is alone in its tab group out of its dock.
void RemoveDockedWindowFrom(_GtkWidget* window);
void BringTabWTListFront(t_WTList* new_front, t_WTList* old_front);

// The windows of a dock.
void GetTotalDockedRect(t_WTList* dock, NRect& rect);
// Stacks the groups below the first.
void RedistributeDockPositions(t_WTList* dock);
void ShowDock(t_WTList* dock, bool show);
void BringDockForward(t_WTList* dock);

// The tabs of a group, for the platform to lay out.
struct TabRow {
  std::vector<NRect> rects;
  int32_t total_width = 0;
  int32_t front_index = 0;
};
TabRow CollectTabGeometry(t_WTList* group);
void DistributeTabGeometry(t_WTList* group, const TabRow& row);

// Keeping the sizes of palettes in step. Those with a result answer whether a palette changed.
bool NonresizableDialogInGroup(_GtkWidget* window);
int32_t GetMinDockWidth(t_WTList* dock);
bool SetMinDockWidth(t_WTList* dock);
// Gives the palettes of a dock with one group their own width limits back.
void RestoreMinMaxWidth(t_WTList* dock);
// A component of 0 is left as it is.
bool ConformSize(_GtkWidget* window, NPoint size);
void ConformWindowSizes(_GtkWidget* window, _GtkWidget* from);
void ConformWidths(KIVDialog& dialog);
// The sizes of other palettes no longer follow this one.
void DialogWillBeDeleted(KIVDialog* dialog);
