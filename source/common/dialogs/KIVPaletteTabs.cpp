// The lists of tab groups and docks, and the places of their windows.

#include "source/common/dialogs/KIVPaletteTabs.h"

#include <new>

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/dialogs/KIVDialogGroups.h"

namespace {

// All list and window operations go through this table. While it is null, RecordOf() and
// RecordsOf() find nothing, which is what stops most of the functions below before they would call
// through it.
const t_WTHostProcTableVersion0* gHPT = nullptr;
bool gTPKIVHostStarted = false;
bool gTPKIVHostEnded = false;

// How the groups below a dock-only palette are tucked under it.
constexpr NPoint kDockOnlyOverlap = {6, -25};

_GtkWidget* WindowOf(const t_WTRec* record) { return record->tab_node.window; }

// Null for a window without a record, and for every window while there is no host table.
t_WTRec* RecordOf(_GtkWidget* window) { return gHPT ? GetWTRecPtr(window) : nullptr; }

t_WTRec* RecordOf(const t_WTList* node) { return node ? RecordOf(node->window) : nullptr; }

bool IsHeadedByDockOnlyPalette(const t_WTList* dock) {
  const KIVDialog* const head = GetDialogFromWin(dock->window);
  return head && head->GetDialogStyle() == kKIVDialogStyle_DockOnly;
}

// Needs the host table. Callers that got their record from RecordOf() or RecordsOf() know that it
// is there.
NRect BoundsOf(const t_WTRec* record) {
  NRect bounds = {};
  gHPT->GetBounds(WindowOf(record), &bounds);
  return bounds;
}

NPoint PositionOf(const t_WTRec* record) {
  int16_t h = 0;
  int16_t v = 0;
  gHPT->GetPosition(WindowOf(record), &h, &v);
  return {h, v};
}

void MoveTo(const t_WTRec* record, NPoint position) {
  gHPT->Move(WindowOf(record), static_cast<int16_t>(position.h), static_cast<int16_t>(position.v));
}

// The shown palette of each group.
std::vector<t_WTRec*> FrontTabsOf(t_WTList* dock) {
  std::vector<t_WTRec*> fronts;
  for (const t_WTRec* head : RecordsOf(dock)) {
    if (t_WTRec* front = FindFrontTab(head->tab_list)) fronts.push_back(front);
  }
  return fronts;
}

// A palette that has become the head of a tab group stands for that group in the dock.
void TakePlaceInDock(t_WTRec& record, t_WTRec& old_head) {
  t_WTList* const node = &record.dock_node;
  // The dock state does not tell: a group keeps it when another is docked above it.
  if (old_head.dock_list == &old_head.dock_node) {
    gHPT->SetNext(node, gHPT->Next(old_head.dock_list));
    UpdateAllDockLists(node, node);
    return;
  }
  record.dock_list = old_head.dock_list;
  // The group sits lower in the dock, so the dock keeps its head. Only the link from the group
  // above has to lead to the new node instead of the old one.
  t_WTList* const parent = FindParentDock(record.dock_list, &old_head.dock_node);
  gHPT->SetNext(node, gHPT->Next(&old_head.dock_node));
  if (parent) gHPT->SetNext(parent, node);
}

// Gives what is left of the dock, or null.
t_WTList* UnlinkFromDock(t_WTRec& record) {
  t_WTList* const node = &record.dock_node;
  // A group with another above it can be taken out without changing the dock's head.
  if (FindParentDock(record.dock_list, node)) return gHPT->Remove(record.dock_list, node);
  // What remains is either the head of the dock or a record that the dock chain does not go
  // through, such as a tab behind its group's head. The latter, and a head with nothing below it,
  // leave no rest to settle.
  if (record.dock_list != node || !gHPT->Next(node)) return nullptr;

  t_WTList* const rest = gHPT->Remove(node, node);
  const t_WTRec* const head = RecordOf(rest);
  for (const t_WTRec* member : RecordsOf(head ? head->tab_list : nullptr)) {
    // The next group is now the topmost, so its palettes take that state. A dock-only palette at
    // its head keeps the state it has.
    if (member == head && IsHeadedByDockOnlyPalette(rest)) continue;
    WinWTRChangeDockState(WindowOf(member), kDockState_Top);
  }
  return rest;
}

void SettleRestOfDock(t_WTList* rest, _GtkWidget* leaving) {
  // The records must point to the new head before the later steps, which go by the dock's lists.
  UpdateAllDockLists(rest, rest);
  RedistributeDockPositions(rest);
  WinForceOnScreen(rest->window);
  KIVDialog* const dialog = GetDialogFromWin(leaving);
  // The notification goes to the palette that is leaving, not to the dock-only palette it leaves
  // behind.
  if (dialog && IsHeadedByDockOnlyPalette(rest)) dialog->SendNotify(kKIVNotifier_Expand);
  const char* group_name = nullptr;
  GetCurrentDialogGroupInfo(GetDialogFromWin(rest->window), &group_name, nullptr);
  SetDockSaveGroup(rest, group_name, true);
  // Has an effect only if a single group is left, whose palettes then get back the width limits
  // they had before docking.
  RestoreMinMaxWidth(rest);
}

}  // namespace

void InitWTSystem(const t_WTHostProcTableVersion0* table) { gHPT = table; }

void SetWTHostProcTable(const t_WTHostProcTableVersion0* table) { gHPT = table; }

const t_WTHostProcTableVersion0* GetWTHostProcTable() { return gHPT; }

void FreeWTSystem() {
  // Must come before the pointer is cleared, as the call itself goes through the table.
  if (gHPT) gHPT->FreeAll();
  gHPT = nullptr;
}

// A new record is a tab group of one and a dock of one: both list pointers lead to its own nodes,
// and it is its own front tab. Without a table or memory the result is null.
t_WTRec* NewWTRec(_GtkWidget* window) {
  void* const block = gHPT ? gHPT->Allocate(sizeof(t_WTRec)) : nullptr;
  if (!block) return nullptr;
  // The block comes from the host's allocator, so the record is constructed in place and must not
  // be released with delete.
  t_WTRec* const record = new (block) t_WTRec();
  record->tab_node.window = record->dock_node.window = window;
  record->tab_list = &record->tab_node;
  record->dock_list = &record->dock_node;
  record->tab_offset = kFirstTabOffset;
  record->front = true;
  record->dock_state = kDockState_Top;
  record->host_table = gHPT;
  return record;
}

void DisposeWTRec(_GtkWidget*) {}

void TPKIVSetHostStarted(bool started) { gTPKIVHostStarted = started; }
bool TPKIVHostStarted() { return gTPKIVHostStarted; }
void TPKIVSetHostEnded(bool ended) { gTPKIVHostEnded = ended; }
bool TPKIVHostEnded() { return gTPKIVHostEnded; }

// Gives a copy of the list's records in order, so callers can relink nodes while they go through
// it. A null list gives an empty result.
std::vector<t_WTRec*> RecordsOf(t_WTList* list) {
  std::vector<t_WTRec*> records;
  if (!gHPT || !list) return records;
  // The lambda captures nothing, so that it can serve as a plain callback. The vector travels
  // through the data pointer instead.
  const auto collect = [](t_WTList* node, void* data) {
    if (t_WTRec* record = RecordOf(node)) static_cast<decltype(&records)>(data)->push_back(record);
    return 0;
  };
  gHPT->ForEach(list, collect, &records);
  return records;
}

// The dock chain has one node per tab group, so the other tabs are reached only through each
// head's tab list.
std::vector<t_WTRec*> PalettesOfDock(t_WTList* dock) {
  std::vector<t_WTRec*> palettes;
  for (const t_WTRec* head : RecordsOf(dock)) {
    std::ranges::copy(RecordsOf(head->tab_list), std::back_inserter(palettes));
  }
  return palettes;
}

t_WTRec* FindFrontTab(t_WTList* group) {
  const std::vector<t_WTRec*> members = RecordsOf(group);
  const auto front = std::ranges::find_if(members, &t_WTRec::front);
  return front == members.end() ? nullptr : *front;
}

// Null means that the node is the head of the dock or not in it at all.
t_WTList* FindParentDock(t_WTList* dock, t_WTList* node) {
  for (t_WTRec* head : RecordsOf(dock)) {
    if (gHPT->Next(&head->dock_node) == node) return &head->dock_node;
  }
  return nullptr;
}

bool TPWindIsFrontTab(_GtkWidget* window) {
  const t_WTRec* const record = GetWTRecPtr(window);
  return record && record->front;
}

TabOrder tabRelativeToFront(t_WTRec* record) {
  if (record->front) return kTab_IsFront;
  const std::vector<t_WTRec*> members = RecordsOf(record->tab_list);
  // With the tabs A, B and C and B in front, A has index 0 and comes before it, while C has index
  // 2 and comes after it.
  const bool before = IndexIn(members, record) < IndexIn(members, FindFrontTab(record->tab_list));
  return before ? kTab_BeforeFront : kTab_AfterFront;
}

void UpdateAllTabLists(t_WTList* group) {
  for (t_WTRec* member : RecordsOf(group)) member->tab_list = group;
}

// Gives every tab of a group the same dock head and the same successor as the group's head, not
// just the head itself.
void UpdateAllDockLists(t_WTList* dock, t_WTList* head) {
  for (t_WTRec* group : RecordsOf(dock)) {
    t_WTList* const next_group = gHPT->Next(&group->dock_node);
    for (t_WTRec* member : RecordsOf(group->tab_list)) {
      member->dock_list = head;
      gHPT->SetNext(&member->dock_node, next_group);
    }
  }
}

// Joins a window to the group of `target`, either as its new head or further along. Afterwards
// just one of the window and the former front tab is shown, as chosen by `front`.
void AddTabBefore(_GtkWidget* window, t_WTList* target, bool as_head, bool front) {
  t_WTRec* const record = RecordOf(window);
  t_WTRec* const host = RecordOf(target);
  if (!record || !host || record == host) return;

  t_WTRec* const shown = FindFrontTab(host->tab_list);
  t_WTRec* const old_front = shown ? shown : host;
  old_front->front = !front;
  record->front = front;
  if (as_head) {
    // The tab lists have to be right before the dock is updated, because UpdateAllDockLists()
    // reaches the group's members through them.
    UpdateAllTabLists(gHPT->Insert(target, &record->tab_node, kWTList_Front));
    TakePlaceInDock(*record, *host);
  } else {
    gHPT->Insert(host->tab_list, &record->tab_node, gHPT->Next(target));
    record->tab_list = host->tab_list;
    record->dock_list = host->dock_list;
  }

  WinWTRChangeDockState(window, host->dock_state);
  RedistributeTabGeometry(window);
  // The newcomer takes the place of the tab that was showing, even if it stays hidden for now, so
  // a later switch does not make the group jump.
  MoveTo(record, PositionOf(old_front));
  gHPT->Show(WindowOf(front ? old_front : record), false);
  if (front) gHPT->Show(window, true);
  gHPT->Select(WindowOf(front ? record : old_front));
  // The groups below are placed by the bottom edge of the front tab, so they can only have to move
  // when that tab has changed.
  if (front) RedistributeDockPositions(record->dock_list);
}

void AddDockedWindowToTop(_GtkWidget* window, _GtkWidget* host_window) {
  t_WTRec* const record = RecordOf(window);
  const t_WTRec* const host = RecordOf(host_window);
  if (!record || !host || record == host) return;
  t_WTList* const dock = gHPT->Insert(host->dock_list, &record->dock_node, kWTList_Front);
  // Every record still names the old head at this point, so the whole dock is updated to the new
  // one before it is laid out.
  UpdateAllDockLists(dock, dock);
  record->front = true;
  RedistributeDockPositions(dock);
}

void RemoveDockedWindowFrom(_GtkWidget* window) {
  t_WTRec* const record = RecordOf(window);
  if (!record) return;
  // Has to run before the record's list pointers are reset, since it finds the dock through them.
  t_WTList* const rest = UnlinkFromDock(*record);
  record->tab_list = &record->tab_node;
  record->dock_list = &record->dock_node;
  // Clearing the successors makes the two nodes lists of one, so a walk from this record cannot
  // run on into its former neighbors.
  gHPT->SetNext(record->tab_list, nullptr);
  gHPT->SetNext(record->dock_list, nullptr);
  if (rest) SettleRestOfDock(rest, window);

  WinWTRChangeDockState(window, kDockState_Top);
  RestoreMinMaxWidth(record->dock_list);
  RedistributeTabGeometry(window);
  gHPT->Show(window, true);
  SetDockSaveGroup(record->dock_list, nullptr, true);
}

void BringTabWTListFront(t_WTList* new_front, t_WTList* old_front) {
  t_WTRec* const coming = RecordOf(new_front);
  t_WTRec* const going = RecordOf(old_front);
  if (!coming || !going || coming == going) return;
  // The flags change first, since FindFrontTab() goes by them in the layout at the end.
  going->front = false;
  coming->front = true;
  RedistributeTabGeometry(WindowOf(coming));
  // Position and size are taken from the outgoing tab before the incoming one is shown, and the
  // old window is hidden only after that, so the group does not vanish in between.
  MoveTo(coming, PositionOf(going));
  ConformWindowSizes(WindowOf(coming), WindowOf(going));
  gHPT->Show(WindowOf(coming), true);
  gHPT->Show(WindowOf(going), false);
  SetWinCodeDockIsFrontTab(WindowOf(going), false);
  SetWinCodeDockIsFrontTab(WindowOf(coming), true);
  // The new front tab may have another height, which shifts the groups below it.
  RedistributeDockPositions(coming->dock_list);
}

void GetTotalDockedRect(t_WTList* dock, NRect& rect) {
  if (!gHPT) return;
  const std::vector<t_WTRec*> fronts = FrontTabsOf(dock);
  // Starting from the first window keeps the origin out of the union. A dock without a front tab
  // gives an empty rectangle, but without a host table `rect` is left as it was.
  rect = fronts.empty() ? NRect{} : BoundsOf(fronts.front());
  for (const t_WTRec* front : fronts) rect = Union(rect, BoundsOf(front));
}

// Stacks the groups downward from where the first one stands. Nothing moves until the host has
// started.
void RedistributeDockPositions(t_WTList* dock) {
  const std::vector<t_WTRec*> fronts = FrontTabsOf(dock);
  if (!gTPKIVHostStarted || fronts.empty()) return;
  const NPoint overlap = IsHeadedByDockOnlyPalette(dock) ? kDockOnlyOverlap : NPoint{};
  const NRect first = BoundsOf(fronts.front());
  NPoint corner = {first.left, first.top};
  for (const t_WTRec* front : fronts) {
    for (const t_WTRec* member : RecordsOf(front->tab_list)) {
      // Hidden tabs are moved along with the front one, so that they are in place when they are
      // shown.
      if (PositionOf(member) != corner) MoveTo(member, corner);
    }
    // Read after the move, as the next group hangs from the new bottom edge. With left 100 and
    // bottom 250 the next corner is (100, 250), or (106, 225) in a dock headed by a dock-only
    // palette, where the shift repeats for each further group.
    const NRect placed = BoundsOf(front);
    corner = Offset(NPoint{placed.left, placed.bottom}, overlap.h, overlap.v);
  }
}

void ShowDock(t_WTList* dock, bool show) {
  for (const t_WTRec* palette : PalettesOfDock(dock)) {
    // All the palettes are told of the dock's state, hidden tabs included, but only the front tab
    // of each group has its window shown or hidden.
    SetWinCodeDockIsVisible(WindowOf(palette), show);
  }
  for (const t_WTRec* front : FrontTabsOf(dock)) gHPT->Show(WindowOf(front), show);
}

void BringDockForward(t_WTList* dock) {
  for (const t_WTRec* front : FrontTabsOf(dock)) gHPT->BringForward(WindowOf(front));
}

TabRow CollectTabGeometry(t_WTList* group) {
  TabRow row;
  for (const t_WTRec* member : RecordsOf(group)) {
    // The number of rectangles collected so far is the index of this member, so this has to come
    // before its own rectangle is added.
    if (member->front) row.front_index = static_cast<int32_t>(row.rects.size());
    row.rects.push_back(member->tab_rect);
    row.total_width += Width(member->tab_rect);
  }
  return row;
}

void DistributeTabGeometry(t_WTList* group, const TabRow& row) {
  const std::vector<t_WTRec*> members = RecordsOf(group);
  int32_t offset = kFirstTabOffset;
  // Stops at the shorter of the two, so a row collected before the group changed size cannot be
  // read past its end.
  for (size_t index = 0; index < std::min(members.size(), row.rects.size()); ++index) {
    t_WTRec& member = *members[index];
    member.tab_rect.left = row.rects[index].left;
    member.tab_rect.right = row.rects[index].right;
    // Each tab's offset is the right edge of the tab before it. For rectangles from 0 to 40 and 40
    // to 95, the first tab gets kFirstTabOffset, the second 40 and a third would get 95.
    member.tab_offset = std::exchange(offset, member.tab_rect.right);
  }
}
