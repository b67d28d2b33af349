/*
 * Plays a random client of KIV and its user at once, by calling slots, pressing keys and clicking.
 * Abuse works in rounds: each makes dialogs and drawing tools, takes steps until its share of
 * calls is used up, then destroys everything so that leaks can be told. Procedures and modal loops
 * lead back into the same steps through Misbehave and CarryOnInModalRun, with depth_ limiting how
 * deep that goes. The pools hold the objects that later calls draw on, and static callbacks find
 * the client through sCurrent, so one client at a time can be at work.
 */
#include "tests/abuse/RandomClient.h"

#include <cstdio>
#include <cstdlib>

// Defined only in a build with LeakSanitizer, and then true if there is a leak, which it reports.
extern "C" __attribute__((weak)) int __lsan_do_recoverable_leak_check();

namespace {

// All is destroyed after so many calls, before the dialogs are too mangled to be clicked.
constexpr int64_t kCallsInARound = 1000;
// This and kMostCallsInAProcedure are exclusive limits for Below, so a modal run takes at most 59
// steps and a procedure makes at most 4 calls in a row.
constexpr int kStepsInAModalRun = 60;
constexpr int kCallsToAGesture = 24;
constexpr int kMostCallsInAProcedure = 5;
// The host unloads KIV once in each round, and now and then besides, between calls or from a timer.
constexpr int kStepsToAnUnload = 2000;
constexpr guint kHostTimerMilliseconds = 100;
// About a round's worth, enough to see how the dialogs that a fault shows in came to be.
constexpr size_t kTraceKept = 1500;
constexpr GLogLevelFlags kWarnings =
    GLogLevelFlags(G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING);

// Slots with these words change the most, so they are called more often.
constexpr const char* kBusyWords[] = {
    ".InsertEntry", ".RemoveEntry",  "ChildList",          ".Expand",
    ".Select",      ".SetText",      "CreateTimer",        "Item.Show",
    "Item.Enable",  "Activate",      "Dialog.Update",      "Dialog.Show",
    "Item.Move",    "Focus",         "Item.SetBoundsRect", "Item.Create",
    "NestedItem",   "RadioGroup.",   "Item.SetUnits",      "IntValue",
    "FloatValue",   "DefaultNotify", ".SetVisibility",     "SetEventHandler",
    "SetPropagate", ".AddRow",       "SetCellText",        "InsertPopupListEntry"};

// A dialog is a grid of items.
constexpr int32_t kColumns = 3;
constexpr int32_t kRows = 3;
constexpr int32_t kCellWidth = 150;
constexpr int32_t kCellHeight = 90;
constexpr int32_t kInset = 15;
constexpr int32_t kMostEntries = 6;
constexpr int kTreeLevels = 2;
// Picture IDs are drawn from 0 to 3, but the constructor adds only 1 to 3, so 0 asks for a picture
// that it didn't add.
constexpr int32_t kPictures = 4;
constexpr int32_t kPictureSize = 12;
constexpr int32_t kMostTimerDelay = 30;

constexpr KIVDialogStyle kStyles[] = {
    kKIVDialogStyle_Modal, kKIVDialogStyle_Floating, kKIVDialogStyle_ResizingFloating,
    kKIVDialogStyle_TabbedFloating, kKIVDialogStyle_ResizingModal};

// A key listed twice is drawn twice as often. In the same way, the five zeros in kModifiers leave
// five of eight clicks and keys without a modifier.
constexpr unsigned kKeys[] = {
    GDK_Tab,      GDK_Tab,   GDK_Return, GDK_Escape, GDK_space, GDK_Up, GDK_Down,   GDK_Down,
    GDK_Left,     GDK_Right, GDK_Home,   GDK_End,    GDK_Next,  GDK_F4, GDK_Delete, GDK_BackSpace,
    GDK_KP_Enter, GDK_a,     GDK_v,      GDK_x,      GDK_1,     GDK_9,  GDK_minus,  GDK_period};
constexpr unsigned kModifiers[] = {0, 0, 0, 0, 0, GDK_SHIFT_MASK, GDK_CONTROL_MASK, GDK_MOD1_MASK};
constexpr int kButtons[] = {kRightButton, kWheelUp, kWheelDown};

// A word matches anywhere in the name, so ".Select" also takes in longer names that start that way
// after the dot.
bool IsBusy(const Slot& slot) {
  return std::ranges::any_of(
      kBusyWords, [&](const char* word) { return slot.name.find(word) != std::string::npos; });
}

std::vector<Slot> AllSlots(KIVHost::Host& host) {
  std::vector<Slot> slots = DialogManagerSlots(host);
  std::ranges::move(ToolkitSlots(host), std::back_inserter(slots));
  return slots;
}

// Sets a flag for as long as it lives.
class Raised {
 public:
  // Keeps the former value instead of assuming false, so that an inner Raised on the same flag
  // doesn't lower it for the outer one.
  explicit Raised(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
  ~Raised() { flag_ = was_; }

 private:
  bool& flag_;
  const bool was_;
};

}  // namespace

RandomClient::RandomClient(uint32_t seed)
    : lists_(Suite<KIVListSuite4>(kKIVListSuite, 4)),
      entries_(Suite<KIVEntrySuite6>(kKIVEntrySuite, 6)),
      trees_(Suite<KIVHierarchyListSuite5>(kKIVHierarchyListSuite, 5)),
      tree_entries_(Suite<KIVListEntrySuite4>(kKIVListEntrySuite, 4)),
      drawers_(Suite<KIVDrawerSuite5>(kKIVDrawerSuite, 5)),
      images_(Suite<KIVImageSuite2>(kKIVImageSuite, 2)),
      icons_(Suite<KIVIconSuite2>(kKIVIconSuite, 2)),
      tk_(host_),
      slots_(AllSlots(host_)),
      tracing_(std::getenv("KIV_ABUSE_TRACE")),
      checking_leaks_(std::getenv("KIV_ABUSE_LEAK_CHECK") && __lsan_do_recoverable_leak_check),
      usual_log_handler_(g_log_set_default_handler(PrintTraceThenLog, nullptr)),
      ring_(kTraceKept),
      dice_(seed) {
  // The log handler and the hooks for modal runs are plain functions without data, and reach the
  // client through this.
  sCurrent = this;
  // busy_slots_ and deck_ point into slots_, which must not grow or move from here on.
  for (const Slot& slot : slots_) {
    if (IsBusy(slot)) busy_slots_.push_back(&slot);
  }
  pools_.Of<KIVDialogRef>().is_live = [this](auto dialog) { return IsLive(dialog); };
  pools_.Of<KIVItemRef>().is_live = [this](auto item) { return IsLive(item); };
  // Lists and entries count as live for as long as KIV names an owner for them, since a null owner
  // reads as false.
  pools_.Of<KIVListRef>().is_live = lists_->GetItem;
  pools_.Of<KIVEntryRef>().is_live = entries_->GetList;
  pools_.Of<KIVHierarchyListRef>().is_live = trees_->GetItem;
  pools_.Of<KIVListEntryRef>().is_live = tree_entries_->GetList;
  pools_.Of<KIVNotifierRef>().is_live = notifiers_->GetItem;
  // A scrolling view is live while it is still a child of its parent. Another object is live if it
  // belongs to no dialog, or if its dialog is live and still has this very window. The dialog is
  // checked first, so that a dead one isn't asked for its window.
  toolkit_.records.is_live = [this](const ToolkitObject& object) {
    if (object.kinds & kKind_ScrollingView) return IsChildOf(object.parent, object.ref);
    return !object.dialog ||
           (IsLive(object.dialog) && conversion_->GetZELWindowRef(object.dialog) == object.ref);
  };
  LearnIDConstants();
  for (int32_t id = 1; id < kPictures; ++id) {
    AddPicture(id, PNGFile::Solid(id * kPictureSize, kPictureSize));
  }
}

// The limit is compared with the running tally, which isn't reset, so a second run must ask for a
// higher total. Calls made inside procedures and modal runs count too, and a round can overshoot
// its end.
RandomClient::Tally RandomClient::Abuse(int64_t calls) {
  AwaitModalRun();
  host_timer_ = g_timeout_add(kHostTimerMilliseconds, HostTimer, nullptr);
  while (tally_.calls < calls) {
    const int64_t end = std::min(calls, tally_.calls + kCallsInARound);
    // A full round from 0 to 1000 unloads KIV from call 500 on. A last round from 2000 to 2300 has
    // its middle at 1800, and so unloads at its first step.
    const int64_t middle = end - kCallsInARound / 2;
    bool unloaded_in_round = false;
    MakeDrawingTools();
    while (tally_.calls < end) {
      // Most calls need an object to act on, so a new dialog is opened as soon as no item is left
      // alive, and now and then besides.
      if (!Live<KIVItemRef>() || dice_.OneIn(kCallsInARound / 2)) OpenDialog();
      if (dice_.OneIn(kCallsInARound / 3)) OpenToolkitWindow(false);
      if (!unloaded_in_round && tally_.calls >= middle) {
        unloaded_in_round = true;
        UnloadForAWhile();
      }
      Step();
    }
    DestroyEverything();
    if (LeakedInRound()) break;
  }
  // The 0 tells the destructor that the timer has already been removed.
  g_source_remove(std::exchange(host_timer_, 0));
  return tally_;
}

// All that the round made is gone by now, so what is left unreachable was leaked in it. The run
// stops there, and the trace that is printed at the end is the round's.
bool RandomClient::LeakedInRound() {
  // checking_leaks_ is true only if the weak function exists, so it must be tested before the
  // call.
  if (!checking_leaks_ || !__lsan_do_recoverable_leak_check()) return false;
  ADD_FAILURE() << "the round that ended after " << tally_.calls << " calls leaked";
  return true;
}

RandomClient::~RandomClient() {
  if (host_timer_) g_source_remove(host_timer_);
  // The handler goes back before sCurrent is cleared, because PrintTraceThenLog uses sCurrent
  // without a check.
  g_log_set_default_handler(usual_log_handler_, nullptr);
  ring_.Print(stderr);
  sCurrent = nullptr;
}

// Each level of depth indents by two spaces, so the trace shows which calls were made inside which
// procedure or modal run.
void RandomClient::Trace(const std::string& line) {
  std::string indented = std::string(2 * depth_, ' ') + line;
  if (tracing_) std::fprintf(stderr, "%s\n", indented.c_str());
  ring_.Add(std::move(indented));
}

// A warning is fatal, so this is the last chance to show what led to it.
void RandomClient::PrintTraceThenLog(const gchar* domain, GLogLevelFlags level,
                                     const gchar* message, gpointer) {
  // The level may carry flags such as G_LOG_FLAG_FATAL besides its own bit, so it is masked and
  // not compared.
  if (level & kWarnings) sCurrent->ring_.Print(stderr);
  sCurrent->usual_log_handler_(domain, level, message, nullptr);
}

GtkWidget* RandomClient::AnyWidget() {
  return dice_.OneIn(2) ? WidgetOf(Any<KIVDialogRef>()) : WidgetOf(Any<KIVItemRef>());
}

// ---- The client

void RandomClient::Step() {
  // If the host may not send its messages now, this goes on to be an ordinary step.
  if (dice_.OneIn(kStepsToAnUnload) && MaySendHostMessages()) return UnloadForAWhile();
  dice_.OneIn(kCallsToAGesture) ? ActAsUser() : CallAnySlot();
}

// Deals the slots like cards, so that each comes up once before the deck is filled again. Busy
// slots are drawn besides, for a quarter of the calls, or for half of them inside a procedure,
// where changes are the most likely to hurt.
void RandomClient::CallAnySlot() {
  if (dice_.OneIn(depth_ > 0 ? 2 : 4)) return Call(*dice_.AnyOf(busy_slots_));
  if (deck_.empty()) {
    for (const Slot& slot : slots_) deck_.push_back(&slot);
  }
  // The chosen slot trades places with the last, which makes its removal cheap. With A, B and C
  // and a draw of 0, the deck becomes C, B, A and A is taken.
  std::swap(deck_[dice_.Below(deck_.size())], deck_.back());
  const Slot& slot = *deck_.back();
  // The slot leaves the deck before it is called, since the call may come back here and change or
  // refill the deck. The reference stays good because it refers to slots_.
  deck_.pop_back();
  Call(slot);
}

void RandomClient::Call(const Slot& slot) {
  ++tally_.calls;
  if (slot.toolkit) ++tally_.toolkit_calls;
  hearing_replay_ = false;
  slot.call(*this, slot.name);
}

// The body of the client's procedures: some calls, perhaps a destruction, then more calls. The
// caller says how to recall and how to destroy the object that the procedure belongs to.
void RandomClient::Misbehave(const std::function<void()>& recallSelf,
                             const std::function<void()>& destroySelf) {
  ++tally_.callbacks;
  // Too deep, a procedure is still counted but does nothing, which keeps callbacks that cause
  // callbacks from exhausting the stack.
  if (depth_ >= kMostDepth) return;
  // Nothing restores depth_ but the last line, so no return may be put in between.
  ++depth_;
  Trace("in a procedure");
  const auto callSome = [&] {
    // During a cleanup procedures make no calls, or they could make new objects while the old ones
    // are destroyed. They may still destroy some.
    if (cleaning_up_) return;
    for (int calls = dice_.Below(kMostCallsInAProcedure); calls > 0; --calls) {
      // Recalled before each call, because the call before may have brought other objects to the
      // fore.
      recallSelf();
      CallAnySlot();
    }
  };
  callSome();
  // One procedure in five destroys something. Half of these take their own object, an eighth a
  // dialog, an eighth a toolkit object and the remaining quarter an item.
  if (dice_.OneIn(5)) {
    ++tally_.destructions_in_callbacks;
    if (dice_.OneIn(2)) {
      Trace("destroys its own object");
      destroySelf();
    } else if (dice_.OneIn(4)) {
      Trace("destroys a dialog");
      Destroy(Live<KIVDialogRef>());
    } else if (dice_.OneIn(3)) {
      Trace("destroys a toolkit window or item");
      DestroyToolkit(toolkit_.records.Any(kKind_Window | kKind_Item, dice_));
    } else {
      Trace("destroys an item");
      Destroy(Live<KIVItemRef>());
    }
    // The client carries on after the destruction, perhaps with an object that has just gone.
    callSome();
  }
  --depth_;
}

// The dialog and lists come along, so that calls taking those kinds can also land on what the
// procedure is about.
void RandomClient::Recall(KIVItemRef item) {
  Remember(item);
  Remember(items_->GetDialog(item));
  Remember(items_->GetList(item));
  Remember(items_->GetHierarchyList(item));
}

void RandomClient::Recall(KIVEntryRef entry) {
  Recall(lists_->GetItem(entries_->GetList(entry)));
  Remember(entry);
}

void RandomClient::Recall(KIVListEntryRef entry) {
  Recall(tree_entries_->GetItem(entry));
  Remember(tree_entries_->GetList(entry));
  Remember(entry);
}

// Half of the time this tries the active entry first, whose own Destroy may come back to the item.
// Each turn is left to chance, so the recursion soon ends in one real removal.
void RandomClient::Destroy(KIVItemRef item) {
  if (dice_.OneIn(2)) {
    if (const auto entry = lists_->GetActiveEntry(items_->GetList(item))) return Destroy(entry);
    if (const auto entry = trees_->GetActiveLeafEntry(items_->GetHierarchyList(item))) {
      return Destroy(entry);
    }
  }
  dice_.OneIn(5) ? Destroy(items_->GetDialog(item)) : items_->Destroy(item);
}

void RandomClient::Destroy(KIVEntryRef entry) {
  const KIVListRef list = entries_->GetList(entry);
  if (dice_.OneIn(2)) return Destroy(lists_->GetItem(list));
  // Rows are removed by index, which is asked for only now because earlier changes may have
  // shifted it.
  lists_->RemoveEntry(list, entries_->GetIndex(entry));
}

void RandomClient::Destroy(KIVListEntryRef entry) {
  const KIVHierarchyListRef list = tree_entries_->GetList(entry);
  if (dice_.OneIn(3)) return Destroy(trees_->GetItem(list));
  // This deletes the child list that the entry itself is in, and so its siblings too.
  if (dice_.OneIn(3)) return tree_entries_->DeleteChildList(trees_->GetParentEntry(list));
  trees_->RemoveEntry(list, tree_entries_->GetIndex(entry));
}

void RandomClient::DestroyDialogs() {
  Trace("destroys all dialogs");
  const bool wasCleaningUp = std::exchange(cleaning_up_, true);
  // Walks a copy, since destroying a dialog runs procedures that can change the pool.
  for (KIVDialogRef dialog : std::vector(pools_.Of<KIVDialogRef>().all())) Destroy(dialog);
  cleaning_up_ = wasCleaningUp;
}

void RandomClient::DestroyEverything() {
  // Held for the whole function, because DestroyDialogs puts the flag back to what it found.
  const Raised cleaning(cleaning_up_);
  DestroyDialogs();
  DestroyToolkitObjects();
  // A radio group can be destroyed only by naming a dialog, and the others have gone, so one is
  // made for this alone.
  const KIVDialogRef owner = conversion_->CreateZELWindow(
      client_, nullptr, 0, kKIVDialogStyle_Floating, nullptr, nullptr, 0, nullptr);
  for (auto group : pools_.Of<KIVRadioGroupRef>().all()) radio_groups_->Destroy(owner, group);
  Destroy(owner);
  for (auto icon : pools_.Of<KIVIconRef>().all()) icons_->Destroy(icon);
  for (auto image : pools_.Of<KIVImageRef>().all()) images_->Destroy(image);
  for (auto drawer : pools_.Of<KIVDrawerRef>().all()) drawers_->Destroy(drawer);
  pools_.Clear();
  Settle();
  // Both are cleared by now, but KIV may have kept things from them for later.
  toolkit_.records.Clear();
  LearnIDConstants();
}

// ---- Something to abuse

void RandomClient::OpenDialog() {
  const KIVDialogStyle style = dice_.AnyOf(kStyles);
  Trace("opens a dialog of style " + std::to_string(style));
  const KIVDialogRef dialog =
      conversion_->CreateZELWindow(client_, nullptr, 0, style, Procedure, nullptr, 0, nullptr);
  dialogs_->Show(dialog, true);
  Settle();
}

void RandomClient::Furnish(KIVDialogRef dialog) {
  // The dialog is 450 by 270, exactly three cells each way.
  const KIVRect bounds = {kCellWidth, kCellHeight, (kColumns + 1) * kCellWidth,
                          (kRows + 1) * kCellHeight};
  dialogs_->SetBoundsRect(dialog, &bounds);
  if (dice_.OneIn(2)) dialogs_->SetNotifyProc(dialog, Procedure);
  dialogs_->SetDestroyProc(dialog, Procedure);
  KIVRadioGroupRef group = nullptr;
  radio_groups_->Create(dialog, &group);
  Remember(group);

  for (int32_t cell = 0; cell < kColumns * kRows; ++cell) {
    // Cell 5 is in column 2 of row 1, so it starts at 300, 90. Its height is 90, 45 or 30.
    const int32_t left = cell % kColumns * kCellWidth;
    const int32_t top = cell / kColumns * kCellHeight;
    KIVRect place = {left, top, left + kCellWidth, top + kCellHeight / (1 + dice_.Below(3))};
    const int32_t options = dice_.OneIn(2) ? kKIVItemOption_EntryPictures : 0;
    KIVItemRef item = dialogs_->CreateItem(dialog, cell + 1, dice_.AnyOf(kItemTypes), &place,
                                           nullptr, nullptr, options);
    // Only a container takes a nested item.
    while (item) {
      Furnish(item, group);
      // Only the left and top move, so each nested item is smaller than its container. At a height
      // of 90, the sixth level has none left and deeper ones are turned inside out.
      place.left += kInset;
      place.top += kInset;
      // The ID is random and may repeat one of the grid's, which are 1 to 9.
      item = dialogs_->CreateNestedItem(dialog, item, dice_.Integer(), dice_.AnyOf(kItemTypes),
                                        &place, nullptr, nullptr, options);
    }
  }
}

void RandomClient::Furnish(KIVItemRef item, KIVRadioGroupRef group) {
  Trace(testing::PrintToString(item) + " is a " + items_->GetItemType(item));
  Remember(item);
  radio_groups_->Add(group, item);
  items_->SetText(item, dice_.Text().c_str());
  items_->SetPictureID(item, dice_.Below(kPictures), nullptr);
  if (dice_.OneIn(2)) items_->SetUnits(item, dice_.Below(kKIVUnits_Count));
  if (dice_.OneIn(3)) items_->SetItemStyle(item, kKIVListStyle_MultiSelect);
  if (const KIVListRef list = items_->GetList(item)) Fill(list);
  if (const KIVHierarchyListRef tree = items_->GetHierarchyList(item)) Fill(tree, kTreeLevels);
  // The item's own procedures come after its text and entries, so that filling it can't set them
  // off.
  if (!dice_.OneIn(4)) items_->SetNotifyProc(item, Procedure);
  if (dice_.OneIn(2)) items_->SetDestroyProc(item, Procedure);
  if (dice_.OneIn(8)) {
    RememberTimer(items_->CreateTimer(item, dice_.Below(kMostTimerDelay), dice_.Integer(),
                                      Procedure, Procedure, 0));
  }
}

void RandomClient::Fill(KIVListRef list) {
  Remember(list);
  // Counts down to 0 inclusive, which makes one to six entries and never an empty list.
  for (int32_t count = dice_.Below(kMostEntries); count >= 0; --count) {
    const KIVEntryRef entry = entries_->Create(list);
    entries_->SetText(entry, dice_.Text().c_str());
    Remember(entry);
  }
  if (dice_.OneIn(2)) lists_->SetNotifyProc(list, Procedure);
}

// Calls itself with one level less for about a third of the entries. Starting from 2, entries are
// at most three levels deep.
void RandomClient::Fill(KIVHierarchyListRef list, int levels) {
  Remember(list);
  for (int32_t count = dice_.Below(kMostEntries); count >= 0; --count) {
    const KIVListEntryRef entry = tree_entries_->Create(list);
    Remember(entry);
    if (levels > 0 && dice_.OneIn(3)) Fill(tree_entries_->CreateChildList(entry), levels - 1);
    tree_entries_->ExpandHierarchy(entry, dice_.OneIn(2));
  }
  if (dice_.OneIn(2)) trees_->SetNotifyProc(list, Procedure);
}

// The pools are empty when a round starts, so this makes one of each tool again. The dialog is
// opened before the drawer, which needs a widget to draw on.
void RandomClient::MakeDrawingTools() {
  const KIVIconRef icon = icons_->GetFromResource(client_, nullptr, 1, 0);
  Remember(icon);
  Remember(static_cast<KIVImageRef>(icons_->GetData(icon)));
  OpenDialog();
  const KIVRect bounds = dice_.Rect();
  Remember(drawers_->Create(AnyWidget(), &bounds, kKIVFont_Default, false));
  OpenToolkitWindow(false);
}

// ---- The user

// Takes no turn of the main loop, in which the widget might go.
ScreenPoint RandomClient::AnyPlaceIn(GtkWidget* widget) {
  ScreenPoint place;
  if (!widget || !gtk_widget_get_mapped(widget)) return place;
  gdk_window_get_origin(gtk_widget_get_window(widget), &place.x, &place.y);
  const GtkAllocation& area = widget->allocation;
  // A widget without a window of its own draws in its parent's, so its offset in that window is
  // added. The cast keeps the low 16 bits: an offset of 65546 counts as 10.
  if (!gtk_widget_get_has_window(widget)) {
    place.x += static_cast<int16_t>(area.x);
    place.y += static_cast<int16_t>(area.y);
  }
  // At least 1, since Below can't take 0. At a width of 150 the right-hand choice gives 121 to
  // 150, while in a narrow widget it can fall to the left of it.
  const int width = std::clamp(area.width, 1, kCellWidth);
  // Arrows are at the right edge.
  place.x += dice_.OneIn(3) ? width - dice_.Below(2 * kInset) : dice_.Below(width);
  place.y += dice_.Below(std::clamp(area.height, 1, kCellHeight));
  return place;
}

void RandomClient::ActAsUser() {
  ++tally_.gestures;
  hearing_replay_ = false;
  const Raised acting(acting_as_user_);
  // An open popup holds the input, and is mostly given it.
  GtkWidget* holder = gtk_grab_get_current();
  const bool inPopup =
      holder && !dice_.OneIn(4) &&
      gtk_window_get_window_type(GTK_WINDOW(gtk_widget_get_toplevel(holder))) == GTK_WINDOW_POPUP;
  // While KIV is unloaded the client asks it nothing, not even where its items are.
  const KIVItemRef item = inPopup || unloaded_ || dice_.OneIn(3) ? nullptr : Live<KIVItemRef>();
  // A function and not a pointer, because the drag below needs the widget as it is after the
  // client has gone on.
  const auto anyWidget = [&] { return item ? WidgetOf(item) : AnyShownWidget(); };
  const ScreenPoint place = AnyPlaceIn(inPopup ? holder : anyWidget());
  const unsigned modifiers = dice_.AnyOf(kModifiers);
  if (dice_.OneIn(2)) {
    const unsigned key = dice_.AnyOf(kKeys);
    Trace(std::string("the user presses ") + gdk_keyval_name(key));
    // Now and then the item is given the focus first, so that the key reaches it and not whatever
    // had the focus before.
    if (item && dice_.OneIn(3)) items_->Activate(item, true);
    return PressKey(key, modifiers);
  }
  Trace("the user points at " + testing::PrintToString(item));
  // Of the pointer gestures, an eighth are double clicks, about a tenth each use another button or
  // drag, and two thirds are plain clicks.
  if (dice_.OneIn(8)) return DoubleClick(place);
  if (dice_.OneIn(8)) return Click(place, modifiers, dice_.AnyOf(kButtons));
  if (dice_.OneIn(8)) {
    // The client goes on while the button is held.
    MovePointer(place);
    PressButton();
    if (!unloaded_) Misbehave([&] { Recall(item); }, [&] { Destroy(item); });
    MovePointer(AnyPlaceIn(anyWidget()));
    return ReleaseButton();
  }
  Click(place, modifiers);
}

// Starts at a random mapped window and goes down through mapped children, stopping at each
// container one time in four. A widget two levels down is thus reached in at most 9 of 16 tries.
GtkWidget* RandomClient::AnyShownWidget() {
  std::vector<GtkWidget*> shown;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* each = toplevels; each; each = each->next) {
    if (gtk_widget_get_mapped(GTK_WIDGET(each->data))) shown.push_back(GTK_WIDGET(each->data));
  }
  // Frees the list alone, as the widgets belong to GTK.
  g_list_free(toplevels);
  GtkWidget* widget = shown.empty() ? nullptr : dice_.AnyOf(shown);
  while (widget && GTK_IS_CONTAINER(widget) && !dice_.OneIn(4)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    shown.clear();
    for (GList* each = children; each; each = each->next) {
      if (gtk_widget_get_mapped(GTK_WIDGET(each->data))) shown.push_back(GTK_WIDGET(each->data));
    }
    g_list_free(children);
    if (shown.empty()) break;
    widget = dice_.AnyOf(shown);
  }
  return widget;
}

// ---- Modal runs. Any call may start one, so the client carries on inside every new loop.

void RandomClient::AwaitModalRun() {
  // GTK calls this function once, when the next main loop starts, and FALSE then drops it. Each
  // loop must therefore ask again for the one inside it.
  gtk_init_add(
      [](gpointer) -> gboolean {
        sCurrent->EnterModalRun();
        return FALSE;
      },
      nullptr);
}

// Not ended with gtk_quit_add, which loses functions when loops are nested three deep.
void RandomClient::EnterModalRun() {
  // The level tells which loop a run belongs to, and the number tells it from a later run at the
  // same level.
  struct Run {
    guint level;
    int64_t number;
    int visits = 0;
  };
  const auto visit = [](gpointer data) -> gboolean {
    RandomClient& self = *sCurrent;
    Run& run = *static_cast<Run*>(data);
    // If run 4 at level 2 has ended and run 5 has started there, the level alone looks right, but
    // the numbers differ and the source of run 4 goes.
    if (gtk_main_level() < run.level || self.run_at_level_[run.level] != run.number) return FALSE;
    // The client waits for "Reload".
    if (self.unloaded_) return TRUE;
    // The first visit lets the client carry on, and later ones try harder each time to end the
    // loop. GLib doesn't dispatch a source again while it is running, so nested loops can't start
    // a second visit in between.
    run.visits == 0 ? self.CarryOnInModalRun() : self.LeaveModalRun(run.visits);
    ++run.visits;
    return TRUE;
  };
  run_at_level_[gtk_main_level()] = ++tally_.modal_runs;
  // The source owns its Run, which is deleted when visit returns FALSE. The number must be
  // recorded before this, since visit compares against it.
  g_idle_add_full(G_PRIORITY_HIGH, visit, new Run{gtk_main_level(), tally_.modal_runs},
                  [](gpointer data) { delete static_cast<Run*>(data); });
}

void RandomClient::CarryOnInModalRun() {
  // This comes before the check of the depth, so that loops started deeper down are still noticed
  // and ended.
  AwaitModalRun();
  if (depth_ >= kMostDepth) return;
  ++depth_;
  Trace("in a modal run");
  Settle();
  for (int step = dice_.Below(kStepsInAModalRun); step > 0; --step) Step();
  --depth_;
}

// First gently, then by destroying every window. A loop that outlasts that would never end.
void RandomClient::LeaveModalRun(int attempt) {
  if (attempt == 1) {
    Trace("ends the modal runs");
    for (KIVDialogRef dialog : std::vector(pools_.Of<KIVDialogRef>().all())) {
      // EndModal returns a value and Show doesn't, so the cast gives both branches the same type.
      dice_.OneIn(4) ? dialogs_->Show(dialog, false) : void(dialogs_->EndModal(dialog, 1, false));
    }
    ForEachOwned(kKind_Window, [&](void* window) {
      tk_.objects->SetVisibility(static_cast<ZELVisualObjectRef>(window), false);
    });
  } else if (attempt == 2) {
    DestroyDialogs();
    DestroyToolkitWindows();
  } else {
    // g_error aborts, after the log handler has printed the trace.
    g_error("a modal loop has outlasted its dialog");
  }
}
