// The platform's half of the palette engine: records, lists, and windows that are their dialogs.

#include "tests/support/windowless/WindowlessPalettes.h"

#include <list>
#include <map>

#include "source/common/dialogs/KIVDialog.h"
#include "source/common/dialogs/KIVDialogGroups.h"
#include "source/common/dialogs/KIVPaletteTabs.h"

namespace {

// A list keeps its elements in place as it grows, which the pointers in `records` depend on.
std::list<t_WTRec> storage;
std::map<_GtkWidget*, t_WTRec*> records;

KIVDialog& DialogOf(_GtkWidget* window) { return *reinterpret_cast<KIVDialog*>(window); }

// The link that points at `node`, or the list's last link.
t_WTList*& LinkTo(t_WTList*& list, const t_WTList* node) {
  // Following the links themselves, not the nodes, spares the first node a special case. In A, B,
  // C, looking for A gives `list`, looking for B gives A's link, and looking for an absent node or
  // null gives C's link, which is null.
  t_WTList** link = &list;
  while (*link && *link != node) link = &(*link)->link;
  return *link;
}

constexpr t_WTHostProcTableVersion0 kHostTable = {
    .Allocate = [](size_t) -> void* { return &storage.emplace_back(); },
    .FreeAll = [] { records.clear(); },
    .Next = [](t_WTList* node) { return node->link; },
    .SetNext = [](t_WTList* node, t_WTList* next) { node->link = next; },
    .ForEach =
        [](t_WTList* node, int (*visit)(t_WTList*, void*), void* data) {
          while (node && visit(node, data) == 0) node = node->link;
        },
    .Remove =
        [](t_WTList* list, t_WTList* node) {
          // `list` is this call's own copy, so the removal of a first node shows in the returned
          // head. An absent node changes nothing.
          if (t_WTList*& link = LinkTo(list, node)) link = node->link;
          return list;
        },
    .Insert =
        [](t_WTList* list, t_WTList* node, t_WTList* before) {
          // Inserting B before C in A, C makes A's link point at B and gives B the old value, C. A
          // null or absent `before` puts the node at the end.
          node->link = std::exchange(before == kWTList_Front ? list : LinkTo(list, before), node);
          return list;
        },
    .Show = [](_GtkWidget* window, bool show) { DialogOf(window).BasicShow(show); },
    .Move = [](_GtkWidget* window, int16_t h, int16_t v) { DialogOf(window).Move(h, v); },
    .GetPosition =
        [](_GtkWidget* window, int16_t* h, int16_t* v) {
          *h = static_cast<int16_t>(DialogOf(window).BoundsRect().left);
          *v = static_cast<int16_t>(DialogOf(window).BoundsRect().top);
        },
    .GetBounds = [](_GtkWidget* window, NRect* bounds) { *bounds = DialogOf(window).BoundsRect(); },
    .Select = [](_GtkWidget*) {},
    .BringForward = [](_GtkWidget*) {},
};

// The window needs a record, which the callers check first. The first node of a tab list stands
// for the whole group in the dock.
t_WTRec& HeadOfGroup(_GtkWidget* window) {
  return *GetWTRecPtr(GetWTRecPtr(window)->tab_list->window);
}

// Leaves the palette alone in a tab group, and in no dock.
void LeaveTabGroup(t_WTRec& record) {
  const bool headed = record.tab_list == &record.tab_node;
  t_WTList* const rest = kHostTable.Remove(record.tab_list, &record.tab_node);
  UpdateAllTabLists(rest);
  // `rest` is not null because RemoveTabFrom comes here only for a group of two or more.
  t_WTRec& heir = *GetWTRecPtr(rest->window);
  if (record.front) BringTabWTListFront(rest, &record.tab_node);
  if (headed) {
    // The group's first tab holds its place in the dock, so the heir goes in just before it and
    // then it is taken out: X, old, Y becomes X, heir, old, Y and then X, heir, Y.
    t_WTList* dock = kHostTable.Insert(record.dock_list, &heir.dock_node, &record.dock_node);
    dock = kHostTable.Remove(dock, &record.dock_node);
    UpdateAllDockLists(dock, dock);
  }
  record.tab_list = &record.tab_node;
  record.dock_list = &record.dock_node;
  // Remove leaves a node's old link in place, so both are cleared to make the record a list of
  // one.
  record.tab_node.link = record.dock_node.link = nullptr;
  record.front = true;
}

}  // namespace

void MakeTabRecord(_GtkWidget* window) {
  InitWTSystem(&kHostTable);
  records[window] = NewWTRec(window);
}

void DropTabRecord(_GtkWidget* window) {
  // Must come before the erasure, since the record is found through the map.
  RemoveTabFrom(window);
  records.erase(window);
}

t_WTRec* GetWTRecPtr(_GtkWidget* window) {
  const auto found = records.find(window);
  return found == records.end() ? nullptr : found->second;
}

void AddTabTo(_GtkWidget* window, _GtkWidget* host, bool bring_to_front, bool) {
  if (t_WTRec* record = GetWTRecPtr(host)) {
    AddTabBefore(window, &record->tab_node, false, bring_to_front);
  }
}

void RemoveTabFrom(_GtkWidget* window) {
  t_WTRec* const record = GetWTRecPtr(window);
  if (record && RecordsOf(record->tab_list).size() > 1) LeaveTabGroup(*record);
  RemoveDockedWindowFrom(window);
}

void AddDockedWindowTo(_GtkWidget* window, _GtkWidget* host, bool at_bottom, bool, bool) {
  t_WTRec* const record = GetWTRecPtr(window);
  if (!record || !GetWTRecPtr(host)) return;
  const t_WTRec& above = HeadOfGroup(host);
  t_WTList* const dock = above.dock_list;
  // With host A in dock A, B, the window goes before B, directly below A. A null `before` sends it
  // to the end, as happens too when the host's group is already last.
  kHostTable.Insert(dock, &record->dock_node, at_bottom ? nullptr : above.dock_node.link);
  UpdateAllDockLists(dock, dock);
  record->dock_state = kDockState_Below;
  RedistributeDockPositions(dock);
}

void BringTabToFront(_GtkWidget* window) {
  t_WTRec* const record = GetWTRecPtr(window);
  if (record) BringTabWTListFront(&record->tab_node, &FindFrontTab(record->tab_list)->tab_node);
}

void WinWTRChangeDockState(_GtkWidget* window, DockState state) {
  if (t_WTRec* record = GetWTRecPtr(window)) record->dock_state = state;
}

int32_t TPWindShow(_GtkWidget* window, bool show) {
  if (const t_WTRec* record = GetWTRecPtr(window)) ShowDock(record->dock_list, show);
  return 0;
}

int32_t TPWindDestroy(_GtkWidget* window) {
  DropTabRecord(window);
  return 0;
}

void RedistributeTabGeometry(_GtkWidget*) {}

KIVDialog* KIVDialog::GetNextDockedDialog(bool forward) {
  if (!GetWTRecPtr(GetWindowRef())) return this;
  const t_WTRec& head = HeadOfGroup(GetWindowRef());
  const std::vector<t_WTRec*> groups = RecordsOf(head.dock_list);
  // Going back adds size - 1 rather than subtracting 1, which would wrap an unsigned index at 0.
  // With three groups, back from 0 gives 2 % 3 = 2, and forward from 2 gives 3 % 3 = 0.
  const size_t index = IndexIn(groups, &head) + (forward ? 1 : groups.size() - 1);
  return &DialogOf(FindFrontTab(groups[index % groups.size()]->tab_list)->tab_node.window);
}
